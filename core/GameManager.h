#pragma once
// The root of the game scene, reached by every part through `instance`. It holds the loaded
// configuration and the profile, and runs the start-up: at creation it claims `instance` and
// the frame rate; before the first frame it takes the version, starts the configuration load
// and reads the profile synchronously, so components that read `playerData` in their own
// Start find it in place (the app creates this object before any other).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigManager.h"
#include "core/PlayerData.h"
#include "platform/scene/Component.h"

class SeedRandom;

class GameManager : public wf::Component {
 public:
  static inline GameManager* instance = nullptr;
  // Replaced at start-up by `applicationVersion`; the main menu compares it with the saved run's.
  static inline std::string version = "1.1.7";

  // Set by the app before the first frame: the version the build reports, and the asset key of
  // the configuration text.
  std::string applicationVersion;
  std::string configJson;

  // Empty until the configuration asset has loaded, some frames after start.
  std::unique_ptr<ConfigManager> configManager;
  PlayerData playerData;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The loaded configuration; throws std::logic_error when there is no root or it has not loaded.
  static const ConfigManager& Config();

  // Milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t GetTime();
  // GetTime() plus a random part in [0, 2147483647): unique in practice, not in principle.
  static std::int64_t CreateGuid();
  // The stored player id, made (32 lowercase hex digits) and stored on first use.
  static std::string GetGamerID();
  // Reads the profile file's content: Base64 text to the JSON text. Throws std::invalid_argument
  // when either side is not UTF-8 or the text is not Base64.
  static std::string SimpleDecrypt(std::string_view data);
  static float GetStrengthenValue(int lv, float value);
  // The first index whose running sum of odds reaches a draw in [0, 1]; the draw comes from
  // `seed` (counted) or, when null, from the platform generator. Odds that never reach the draw
  // give a uniform index from the platform generator.
  static int GetRandomQuality(const std::vector<float>& qualityArr, SeedRandom* seed);

  // The profile from its file, or a new one when there is none. A file that cannot be read as a
  // profile is set aside as playerData.json.bad and logged, and a new profile is used: the
  // player's gems are kept on disk for recovery rather than overwritten by the first save.
  static PlayerData ReadProfile();

 private:
  void LoadConfiguration();
};

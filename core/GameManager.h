#pragma once
// The root of the game scene, reached by every part through `instance`. It holds the managers,
// the loaded configuration and the profile, and runs the start-up: at creation it claims
// `instance` and the frame rate; before the first frame it takes the version, starts the
// configuration and language loads and reads the profile synchronously, so components that
// read `playerData` in their own Start find it in place (the app creates this component before
// any other).
//
// Its description functions fill the description templates of the current language pack:
// numbered placeholders take values, and tokens (buff_3, property_2: a key, "_", a number)
// become texts of other tables. A template that breaks the data rules (a placeholder with a
// value but fewer than three digits, a token number past its table, a missing per-level value,
// tokens nested past kMaxTokenNesting) throws std::invalid_argument or std::out_of_range
// instead of showing a wrong text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigManager.h"
#include "core/PlayerData.h"
#include "platform/scene/Component.h"

class AffixValue;
class EffectManager;
class Language;
class LanguageManager;
class SeedRandom;
class SoundManager;
class UIManager;

class GameManager : public wf::Component {
 public:
  static inline GameManager* instance = nullptr;
  // Replaced at start-up by `applicationVersion`; the main menu compares it with the saved run's.
  static inline std::string version = "1.1.7";

  static constexpr int kMaxTokenNesting = 8;

  // Components of the root object; set when the scene is built.
  LanguageManager* languageManager = nullptr;
  // The sound and the pop-up view framework belong to the presentation layer above: this layer
  // only holds them for the layers above and never calls them (it reaches the interface
  // through ScreenHooks).
  SoundManager* soundManager = nullptr;
  UIManager* uIManager = nullptr;
  // The visual effects, on their layer of the interface canvas; set when the scene is built.
  EffectManager* effectManager = nullptr;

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

  // value x 1000 (float) rounded to the nearest integer, ties to even, written divided by 10
  // with "%": 0.1234 gives "12.3%", 0.0125 gives "1.2%", 0.0035 gives "0.4%".
  static std::string ConvertToPercentage(float value);
  // The filled affixInfo[id] template; empty when the pack has no template for id.
  std::string GetAffixDes(int id, const std::vector<float>& values) const;
  std::string ConvertRealDes(std::string_view str, const std::vector<float>& values) const;
  // Placeholder i (counted in the order they stand, whatever their digits) takes values[i]
  // with the value at every level up to lv; its second digit 1 asks for a percentage, its third
  // digit 1 for a "+" before a value that is not negative; a placeholder past the values shows
  // "null", and repeats of a placeholder's text all show the first one's value. Tokens are then
  // expanded (ReplaceId).
  std::string ConvertRealDesWithLevel(std::string_view str, const std::vector<float>& values,
                                      const std::vector<float>& upValues, int lv) const;
  // baseV alone when upgradeV is 0; else "[ " + the values baseV + i x upgradeV for i = 1..maxLv,
  // separated by " / ", + " ]". Percentages when asked, else the general number text.
  std::string GetTextOfUpValues(int maxLv, float baseV, float upgradeV, bool percentage) const;
  // Expands every token by the current pack of the root's language manager. Text that an
  // expansion inserts is not searched again, so a buff link never lands inside another one; a
  // token followed by "_" stays as it is, and buff_1 never touches buff_12.
  static std::string ReplaceId(std::string_view str);
  // The affixes' descriptions in order, one per line.
  std::string GetAffixsDes(const std::vector<AffixValue>& affixs) const;

 private:
  void LoadConfiguration();
  const Language& CurrentLanguage() const;
  static std::string ExpandTokens(const Language& pack, std::string_view str, int depth);
  static std::string ExpandToken(const Language& pack, std::string_view token, int depth);
};

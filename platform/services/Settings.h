#pragma once
// Values the game leaves to configuration (endpoints, advert ids, platform credentials,
// development mode). Three layers, the later one winning for each key:
//   1. assets/settings.json (shipped),
//   2. settings.json in the data folder (the player's or a tester's file),
//   3. environment variables: the key in upper snake case after "WRENFOLD_",
//      so "cloudUrl" is WRENFOLD_CLOUD_URL and "developmentMode" WRENFOLD_DEVELOPMENT_MODE.
// Each file is one JSON object; a file that is missing is skipped, one that is broken is logged
// and ignored. Files are read on first use or by Load; the environment is read on every Get.
#include <filesystem>
#include <string>
#include <string_view>

namespace wf {

class Settings {
 public:
  static constexpr std::string_view kCloudUrl = "cloudUrl";
  // The local cloud server's port and database file (empty: cloud.sqlite3 in the data folder).
  static constexpr std::string_view kCloudPort = "cloudPort";
  static constexpr std::string_view kCloudDatabase = "cloudDatabase";
  static constexpr std::string_view kStorePage = "storePage";
  static constexpr std::string_view kAdAppId = "adAppId";
  static constexpr std::string_view kAdRewardedSlotId = "adRewardedSlotId";
  static constexpr std::string_view kPlatformClientId = "platformClientId";
  static constexpr std::string_view kPlatformClientToken = "platformClientToken";
  // What the local game platform and advertising network do, for playing without them and for tests.
  static constexpr std::string_view kPlatformSignIn = "platformSignIn";
  static constexpr std::string_view kPlatformAccountName = "platformAccountName";
  static constexpr std::string_view kPlatformComplianceCode = "platformComplianceCode";
  static constexpr std::string_view kAdLoad = "adLoad";
  static constexpr std::string_view kAdReward = "adReward";
  static constexpr std::string_view kAdSeconds = "adSeconds";
  static constexpr std::string_view kDevelopmentMode = "developmentMode";

  // A string value; numbers and booleans give their JSON text; anything else the default.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // A boolean value, or a string "true"/"false", "1"/"0", "yes"/"no", "on"/"off" (any case).
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static bool HasKey(std::string_view key);

  // Reads assets/settings.json and settings.json of the data folder again (from Paths).
  static void Load();
  // Reads the two given files, for tests and tools.
  static void Load(const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile);

  static std::string EnvironmentName(std::string_view key);
};

}  // namespace wf

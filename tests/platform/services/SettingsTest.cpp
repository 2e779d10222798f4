/*
 * Checks how settings are layered: a value comes from the environment first, then the local file,
 * then the shipped file, then the caller's default. Each test writes JSON files into a temporary
 * folder, loads them and reads keys back. The fixture collects warnings and errors, so tests can
 * also tell a file skipped quietly from one rejected as broken.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/services/Log.h"
#include "platform/storage/Paths.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the text is on disk before Load
// runs. Binary mode keeps the bytes exact.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wf::Log::SetStderrEnabled(false);
    wf::Log::SetSink([this](wf::LogLevel level, std::string_view line) {
      if (level >= wf::LogLevel::Warning) logged.emplace_back(line);
    });
    shipped = temp.Path() / "assets" / "settings.json";
    local = temp.Path() / "data" / "settings.json";
    // Opening an output stream does not create folders, so both must exist before Put.
    fs::create_directories(shipped.parent_path());
    fs::create_directories(local.parent_path());
  }
  void TearDown() override {
    // Environment variables outlive the test, so any further variable a test sets must be added
    // here.
    for (const char* name : {"WRENFOLD_CLOUD_URL", "WRENFOLD_DEVELOPMENT_MODE", "WRENFOLD_STORE_PAGE"}) ::unsetenv(name);
    wf::Log::SetSink({});
    wf::Log::SetStderrEnabled(true);
    // Loaded values are global; loading from empty paths replaces them before the next test.
    wf::Settings::Load({}, {});
  }

  wf::test::TempFolder temp;
  fs::path shipped;
  fs::path local;
  std::vector<std::string> logged;
};

TEST_F(SettingsTest, DataFolderFileOverridesShippedFileAndEnvironmentOverridesBoth) {
  Put(shipped, R"({"cloudUrl": "https://shipped.example/", "storePage": "https://store.example/",
                   "developmentMode": false, "adAppId": 1234})");
  Put(local, R"({"cloudUrl": "http://localhost:8080/", "developmentMode": true})");
  wf::Settings::Load(shipped, local);

  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kCloudUrl), "http://localhost:8080/");
  // Files merge key by key: the local file lacks this key, so the shipped value remains.
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kStorePage), "https://store.example/");
  // A JSON number can be read as text.
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kAdAppId), "1234");
  EXPECT_TRUE(wf::Settings::GetBool(wf::Settings::kDevelopmentMode));
  EXPECT_FALSE(wf::Settings::HasKey(wf::Settings::kPlatformClientToken));
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kPlatformClientToken, "none"), "none");

  ::setenv("WRENFOLD_CLOUD_URL", "http://env.example/", 1);
  ::setenv("WRENFOLD_DEVELOPMENT_MODE", "off", 1);
  // No reload happens after setenv, so the environment is consulted on each read.
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kCloudUrl), "http://env.example/");
  EXPECT_FALSE(wf::Settings::GetBool(wf::Settings::kDevelopmentMode, true));
  EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsTest, LoadWithoutArgumentsReadsAssetsAndDataFolders) {
  Put(shipped, R"({"storePage": "a", "cloudUrl": "b"})");
  Put(local, R"({"cloudUrl": "c"})");
  wf::Paths::SetAssetsFolder(shipped.parent_path());
  wf::Paths::SetDataFolder(local.parent_path());
  wf::Settings::Load();
  // The folders are reset before the checks, which read only values already loaded.
  wf::Paths::SetAssetsFolder({});
  wf::Paths::SetDataFolder({});
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kStorePage), "a");
  EXPECT_EQ(wf::Settings::GetString(wf::Settings::kCloudUrl), "c");
}

TEST_F(SettingsTest, BrokenFileIsLoggedAndIgnoredMissingFileIsSkipped) {
  Put(shipped, R"({"cloudUrl": "https://shipped.example/"})");
  // These are cut-off JSON, an array in place of an object, an empty file and a byte that is not
  // valid UTF-8.
  for (const char* broken : {"{\"cloudUrl\": ", "[\"cloudUrl\"]", "", "\xff"}) {
    SCOPED_TRACE(broken);
    Put(local, broken);
    logged.clear();
    wf::Settings::Load(shipped, local);
    EXPECT_EQ(wf::Settings::GetString(wf::Settings::kCloudUrl), "https://shipped.example/");
    // This must stop the test on failure, since the next line indexes the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("settings.json"), std::string::npos);
    EXPECT_TRUE(fs::exists(local)) << "a settings file is the player's: it is never moved";
  }

  logged.clear();
  // Missing files are normal and log nothing, but the load still drops the values of the previous
  // one.
  wf::Settings::Load(temp.Path() / "none.json", local.parent_path() / "missing.json");
  EXPECT_FALSE(wf::Settings::HasKey(wf::Settings::kCloudUrl));
  EXPECT_TRUE(logged.empty());
}

TEST_F(SettingsTest, BooleanTextsAndEnvironmentNames) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {{"true", true}, {"TRUE", true}, {"1", true},   {"yes", true}, {"On", true},
                        {"false", false}, {"0", false}, {"No", false}, {"off", false}};
  for (const Case& c : cases) {
    ::setenv("WRENFOLD_DEVELOPMENT_MODE", c.text, 1);
    // The default is the opposite of the expected value, so an unrecognised text cannot pass by
    // falling back.
    EXPECT_EQ(wf::Settings::GetBool(wf::Settings::kDevelopmentMode, !c.expected), c.expected) << c.text;
  }
  ::setenv("WRENFOLD_DEVELOPMENT_MODE", "maybe", 1);
  // Unknown text yields the caller's default, whichever it is.
  EXPECT_TRUE(wf::Settings::GetBool(wf::Settings::kDevelopmentMode, true));
  EXPECT_FALSE(wf::Settings::GetBool(wf::Settings::kDevelopmentMode, false));

  EXPECT_EQ(wf::Settings::EnvironmentName("cloudUrl"), "WRENFOLD_CLOUD_URL");
  // Each capital starts a new word: adRewardedSlotId becomes AD_REWARDED_SLOT_ID behind the
  // prefix.
  EXPECT_EQ(wf::Settings::EnvironmentName("adRewardedSlotId"), "WRENFOLD_AD_REWARDED_SLOT_ID");
  EXPECT_EQ(wf::Settings::EnvironmentName("platformClientToken"), "WRENFOLD_PLATFORM_CLIENT_TOKEN");
  EXPECT_EQ(wf::Settings::EnvironmentName("developmentMode"), "WRENFOLD_DEVELOPMENT_MODE");
}

}  // namespace

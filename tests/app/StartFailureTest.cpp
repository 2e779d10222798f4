/*
 * Starts the whole application on broken game data and checks its exit status and what it prints.
 * Each case builds an assets folder of its own in the temporary directory, points WRENFOLD_ASSETS
 * at it and runs the App without a window. The failure, the folders and the catalog are state of
 * the whole process, so they are reset after each case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/assets/AssetLoader.h"
#include "platform/services/StartFailure.h"
#include "platform/storage/Paths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(WF_SOURCE_DIR) / "assets";

// The shipped assets with this catalog and configuration text (nullptr: the file is missing).
fs::path AssetsWith(const fs::path& root, const char* catalog, const char* config) {
  // The root must be fresh: create_symlink throws when the link is already there.
  const fs::path assets = root / "assets";
  fs::create_directories(assets / "config");
  // Only the catalog and the configuration vary; the rest is linked, not copied, so a case costs
  // little.
  for (const char* shared : {"lang", "sounds", "sprites", "settings.json"}) {
    fs::create_symlink(kShipped / shared, assets / shared);
  }
  if (catalog != nullptr) {
    std::ofstream(assets / "catalog.json") << catalog;
  } else {
    fs::copy_file(kShipped / "catalog.json", assets / "catalog.json");
  }
  // An empty text still creates a file of no bytes, which is a different case from no file.
  if (config != nullptr) std::ofstream(assets / "config" / "config.json") << config;
  return assets;
}

class StartFailureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("WRENFOLD_ASSETS");
    wf::StartFailure::Clear();
    wf::Paths::SetDataFolder({});
    wf::Paths::SetAssetsFolder({});
    wf::AssetLoader::Instance().SetCatalog({});
  }
};

// Data the game cannot run without stops the start with a message and status 3, before any
// screen uses the missing tables, never with a crash or an empty screen.
TEST_F(StartFailureTest, UnreadableGameDataStopsTheStartWithAMessage) {
  const struct {
    const char* name;
    const char* catalog;  // nullptr: the shipped catalog
    const char* config;   // nullptr: missing
    const char* told;
  } cases[] = {
      {"configuration missing", nullptr, nullptr, "the game configuration \"config\" could not be loaded"},
      {"configuration empty", nullptr, "", "the game configuration could not be read"},
      {"configuration truncated", nullptr, R"({"cards":[{"id":0,"ty)", "the game configuration could not be read"},
      {"configuration a list", nullptr, "[]", "the game configuration could not be read"},
      {"configuration of a wrong type", nullptr, R"({"cards":{"id":0}})", "the game configuration could not be read"},
      {"configuration value too large", nullptr, R"({"cards":[{"id":1e20}]})", "the game configuration could not be read"},
      {"catalog not JSON", "{\"assets\": [", "{}", "the asset catalog in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The process id keeps test programs running side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("wf-start-" + std::to_string(::getpid()) + "-" + c.name);
    fs::remove_all(root);
    // This has to be set before the App is built. setenv copies the text, so the temporary path
    // may go afterwards.
    setenv("WRENFOLD_ASSETS", AssetsWith(root, c.catalog, c.config).c_str(), 1);
    CommandLine options;
    options.headless = true;
    options.frames = 600;
    options.dataDir = (root / "data").string();

    ::testing::internal::CaptureStderr();
    const int status = App(options).Run();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 3);
    EXPECT_NE(told.find("wrenfold: Wrenfold cannot start: "), std::string::npos) << told;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    // The test framework tears down only once, after the whole test, so each case resets the
    // shared state itself before its folder is deleted.
    TearDown();
    fs::remove_all(root);
  }
}

}  // namespace

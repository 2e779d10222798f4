/*
 * Checks where data, preferences and assets are looked up and how folders are created. An
 * explicitly set folder wins; otherwise the data folder comes from the environment and the assets
 * folder is the relative "assets". Both the settings and the environment belong to the whole
 * process, so the fixture and EnvGuard put them back after each test.
 */
#include "platform/storage/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/services/Log.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Restores an environment variable when the test ends.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    // The value is copied because later changes to the environment may invalidate the pointer from
    // getenv.
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    // A variable that was unset is removed again, not set to an empty string.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  void Set(const char* value) { ::setenv(name_, value, 1); }
  void Unset() { ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // An empty path goes back to the default.
    wf::Paths::SetDataFolder({});
    wf::Paths::SetAssetsFolder({});
  }
};

TEST_F(PathsTest, DefaultDataFolderFollowsXdgThenHome) {
  EnvGuard xdg("XDG_DATA_HOME");
  EnvGuard home("HOME");
  home.Set("/home/player");

  struct Case {
    const char* xdg;
    const char* expected;
  };
  // Only an absolute XDG_DATA_HOME is used; unset, empty and relative values all fall back to the
  // folder under HOME.
  const Case cases[] = {
      {"/srv/data", "/srv/data/wrenfold"},
      {nullptr, "/home/player/.local/share/wrenfold"},
      {"", "/home/player/.local/share/wrenfold"},
      {"relative/data", "/home/player/.local/share/wrenfold"},
  };
  for (const Case& c : cases) {
    if (c.xdg) {
      xdg.Set(c.xdg);
    } else {
      xdg.Unset();
    }
    wf::Paths::SetDataFolder({});
    EXPECT_EQ(wf::Paths::DataFolder(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST_F(PathsTest, SetFoldersOverrideDefaultsAndPrefsFileFollows) {
  wf::Paths::SetDataFolder("/tmp/given-data");
  wf::Paths::SetAssetsFolder("/opt/wrenfold/assets");
  EXPECT_EQ(wf::Paths::DataFolder(), fs::path("/tmp/given-data"));
  EXPECT_EQ(wf::Paths::PrefsFile(), fs::path("/tmp/given-data/prefs.json"));
  EXPECT_EQ(wf::Paths::AssetsFolder(), fs::path("/opt/wrenfold/assets"));

  wf::Paths::SetAssetsFolder({});
  EXPECT_EQ(wf::Paths::AssetsFolder(), fs::path("assets"));
}

TEST_F(PathsTest, EnsureFolderCreatesNestedFoldersAndFailsUnderAFile) {
  wf::test::TempFolder temp;
  const fs::path nested = temp.Path() / "a" / "b" / "SaveData";
  EXPECT_TRUE(wf::Paths::EnsureFolder(nested));
  EXPECT_TRUE(fs::is_directory(nested));
  // An existing folder counts as success, so repeated calls are fine.
  EXPECT_TRUE(wf::Paths::EnsureFolder(nested));

  { std::ofstream(temp.Path() / "file") << "x"; }
  wf::Log::SetStderrEnabled(false);
  EXPECT_FALSE(wf::Paths::EnsureFolder(temp.Path() / "file" / "sub"));
  wf::Log::SetStderrEnabled(true);
}

}  // namespace

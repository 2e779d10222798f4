/*
 * Checks sign-in, compliance and cloud saves against the local platform, which keeps its account
 * and archives as files under the test's data folder. Tests of the start-up put settings, account
 * and archives in place first, because the sign-in belongs to the start; frames are then stepped
 * so that its callbacks run. The archive helpers open a second LocalGamePlatform over the same
 * folder, so they meet the game's instance through the files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerData.h"
#include "online/PlatformScript.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalGamePlatform.h"
#include "platform/services/Settings.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Prefs.h"
#include "presentation/MenuButtons.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

namespace fs = std::filesystem;

class PlatformScriptTest : public OnlineFixture {
 protected:
  void SetUp() override {
    OnlineFixture::SetUp();
    // Recognisable values set before the game starts, so a test can tell whether a sign-in
    // replaced them.
    Prefs::SetString("gamerID", "local-id");
    Prefs::SetString("userName", "Local");
  }
  void TearDown() override {
    // The environment outlives a test, so a key newly passed to Set has to be added here too, or
    // its value reaches the tests that follow.
    for (auto key : {Settings::kPlatformSignIn, Settings::kPlatformAccountName, Settings::kPlatformComplianceCode}) {
      unsetenv(Settings::EnvironmentName(key).c_str());
    }
    OnlineFixture::TearDown();
  }
  static void Set(std::string_view key, const std::string& value) {
    setenv(Settings::EnvironmentName(key).c_str(), value.c_str(), 1);
  }
  fs::path PlatformFolder() const { return DataFolder() / "platform"; }

  // A profile file with this many gems, as the game writes it.
  static std::string ProfileBytes(int gems) {
    PlayerData profile;
    // The profile stores gems as a fraction of kMaxGem; the casts keep integer division from
    // cutting it to 0.
    profile.gem = static_cast<float>(gems) / static_cast<float>(PlayerData::kMaxGem);
    return PlayerData::SimpleEncrypt(profile.ToJsonText());
  }

  // Archives made on the platform beforehand, oldest first.
  void MakeArchives(const std::vector<int>& gems) {
    LocalGamePlatform platform(PlatformFolder());
    for (int g : gems) {
      const fs::path file = DataFolder() / ("upload-" + std::to_string(g));
      ASSERT_TRUE(AtomicFile::Write(file, ProfileBytes(g)));
      platform.CreateArchive({"gameData", "", "", 0}, file.string(), "", {});
      // Polling after each creation keeps the ids in the order of the list: {777, 888} becomes
      // archive-000001 and archive-000002.
      platform.Poll();
    }
  }

  std::string ArchiveFileOf(const std::string& uniqueId) {
    LocalGamePlatform platform(PlatformFolder());
    std::string bytes;
    platform.ListArchives([&](const PlatformResult&, const std::vector<PlatformArchive>& archives) {
      for (const auto& a : archives) {
        if (a.uniqueId == uniqueId) platform.ReadArchiveFile(a.uniqueId, a.fileId, [&](const PlatformResult&, const std::string& b) { bytes = b; });
      }
    });
    // The first poll delivers the list, whose callback asks for the file, and the second delivers
    // its bytes. An id that is not listed leaves the result empty.
    platform.Poll();
    platform.Poll();
    return bytes;
  }

  std::vector<std::string> Compliance() const {
    auto* script = root->GetGameObject()->GetComponent<PlatformScript>();
    return dynamic_cast<LocalGamePlatform&>(*script->sdk).ComplianceChecks();
  }
  int Gems() const { return GameManager::instance->playerData.GetGem(); }
};

TEST_F(PlatformScriptTest, ASignedInDeviceChecksComplianceAndRestoresNothing) {
  ASSERT_TRUE(AtomicFile::Write(PlatformFolder() / "account.json", R"({"openId":"acct-9","name":"Nine"})"));
  MakeArchives({4242});
  StartWithFake();
  StepFrames(5);
  EXPECT_EQ(Compliance(), std::vector<std::string>{"acct-9"});
  EXPECT_EQ(Prefs::GetString("gamerID"), "local-id");
  EXPECT_EQ(Prefs::GetString("userName"), "Local");
  EXPECT_NE(Gems(), 4242);
}

TEST_F(PlatformScriptTest, AFirstSignInWithoutArchivesTakesTheAccountAndKeepsTheProfile) {
  Set(Settings::kPlatformSignIn, "accept");
  Set(Settings::kPlatformAccountName, "Ann");
  StartWithFake();
  const int gems = Gems();
  StepFrames(5);
  const std::string id = Prefs::GetString("gamerID");
  EXPECT_NE(id, "local-id");
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(Prefs::GetString("userName"), "Ann");
  EXPECT_EQ(Compliance(), std::vector<std::string>{id});
  EXPECT_EQ(Gems(), gems);
  EXPECT_FALSE(Logged("restored"));
}

TEST_F(PlatformScriptTest, AFirstSignInRestoresTheFirstArchiveAndLaterSavesUpdateIt) {
  Set(Settings::kPlatformSignIn, "accept");
  ASSERT_TRUE(AtomicFile::Write(PlayerData::FilePath(), ProfileBytes(10)));
  // The first archive is the one to be restored; the second must stay as it is, which shows that
  // later saves go to the restored one.
  MakeArchives({777, 888});
  StartWithFake();
  StepFrames(6);
  EXPECT_EQ(Gems(), 777);
  std::string kept;
  ASSERT_TRUE(AtomicFile::Read(PlayerData::FilePath().string() + ".before-restore", kept));
  EXPECT_EQ(kept, ProfileBytes(10));

  GameManager::instance->playerData.SetGem(3);
  std::string saved;
  // Read before time moves on: the archive must later hold these same bytes.
  ASSERT_TRUE(AtomicFile::Read(PlayerData::FilePath(), saved));
  AdvanceSeconds(71.0f);
  EXPECT_TRUE(Logged("更新云存档成功"));
  EXPECT_EQ(ArchiveFileOf("archive-000001"), saved);
  EXPECT_EQ(ArchiveFileOf("archive-000002"), ProfileBytes(888));
}

TEST_F(PlatformScriptTest, CancelledAndFailedSignInsLeaveThePlayerAsTheyWere) {
  struct Case {
    const char* mode;
    const char* line;
  };
  for (const Case& c : {Case{"cancel", "用户取消登录"}, Case{"fail", "登录失败，出现异常：the sign-in service did not answer"}}) {
    SCOPED_TRACE(c.mode);
    Set(Settings::kPlatformSignIn, c.mode);
    // No game is started here, so the script gets an object of its own, and login and polling are
    // called by hand. Each mode gets a fresh one.
    auto* script = GameObject::Create("Platform")->AddComponent<PlatformScript>();
    script->PlatformLoginFuncAsync();
    script->sdk->Poll();
    EXPECT_TRUE(Logged(c.line));
    EXPECT_EQ(Prefs::GetString("gamerID"), "local-id");
    EXPECT_EQ(Prefs::GetString("userName"), "Local");
    EXPECT_TRUE(dynamic_cast<LocalGamePlatform&>(*script->sdk).ComplianceChecks().empty());
    GameObject::Destroy(script->GetGameObject());
  }
}

TEST_F(PlatformScriptTest, TheCloudSaveLoopWaitsForAProfileFile) {
  StartWithFake();
  // Without the file a turn of the save loop must upload nothing, not even make the folder.
  fs::remove(PlayerData::FilePath());
  AdvanceSeconds(71.0f);
  EXPECT_FALSE(fs::exists(PlatformFolder() / "archives"));
  GameManager::instance->playerData.SaveDate();
  AdvanceSeconds(70.0f);
  EXPECT_FALSE(ArchiveFileOf("archive-000001").empty());
  // The first upload creates an archive, so the line logged for an update must be absent.
  EXPECT_FALSE(Logged("更新云存档成功"));
}

TEST_F(PlatformScriptTest, ComplianceShowsOrHidesTheMenusButtons) {
  Set(Settings::kPlatformComplianceCode, "403");
  ASSERT_TRUE(AtomicFile::Write(PlatformFolder() / "account.json", R"({"openId":"acct-9","name":"Nine"})"));
  StartWithFake();
  AdvanceSeconds(1.5f);
  auto* menu = dynamic_cast<MenuButtons*>(OpenView(View::GameMenu));
  ASSERT_NE(menu, nullptr);
  auto* script = root->GetGameObject()->GetComponent<PlatformScript>();
  // Asked again now that the menu is open to receive the result. Hiding comes first, so that 500
  // has to bring the buttons back.
  script->sdk->StartCompliance("acct-9");
  StepFrames(2);
  EXPECT_FALSE(menu->ButtonsActive());
  Set(Settings::kPlatformComplianceCode, "500");
  script->sdk->StartCompliance("acct-9");
  StepFrames(2);
  EXPECT_TRUE(menu->ButtonsActive());
}

}  // namespace
}  // namespace wf::test

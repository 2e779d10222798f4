/*
 * Follows GameManager from creation through its first frames, then checks its time, id and
 * strengthening helpers. Start-up is spread out: adding the component sets the instance and frame
 * rate, the first frame reads the version and the profile and requests the configuration, and the
 * next frame delivers it. Tests therefore build their own root with FreshRoot and advance it with
 * Step, checking the state between frames.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreTest.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/services/Base64.h"
#include "platform/services/Clock.h"

namespace {

class GameManagerTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base SetUp must run first, because it resets the engine and chooses the data folder. The
    // catalog then maps the key "config" to the fixture's file.
    CoreTest::SetUp();
    std::vector<std::string> errors;
    wf::AssetLoader::Instance().SetCatalog(wf::AssetCatalog::Parse(
        R"({"assets":[{"key":"config","type":"text","file":"config.json"}]})",
        std::filesystem::path(WF_SOURCE_DIR) / "tests/core/data", errors));
    ASSERT_TRUE(errors.empty());
    // The version is static and survives a new root, so a known old value makes the moment of its
    // replacement visible.
    GameManager::version = "1.1.7";
  }

  // The fixed clock and the catalog are shared by the whole process and would leak into later
  // tests.
  void TearDown() override {
    wf::Clock::ClearFixedTime();
    wf::AssetLoader::Instance().SetCatalog(wf::AssetCatalog());
    CoreTest::TearDown();
  }

  // A scene as the app builds it: only the root, nothing loaded yet.
  GameManager* FreshRoot(const std::string& configKey) {
    wf::Engine::Instance().Reset();
    // Starts from 30 so that the change to 60 can be seen.
    wf::Engine::Instance().SetTargetFrameRate(30);
    wf::GameObject* object = wf::GameObject::Create("GameManager");
    auto* fresh = object->AddComponent<GameManager>();
    // Both fields are set after AddComponent but before the first Step, as start-up uses them only
    // in that frame.
    fresh->applicationVersion = "2.0.1";
    fresh->configJson = configKey;
    return fresh;
  }

  static void Step() { wf::Engine::Instance().StepFrame(1.0f / 60.0f); }
};

TEST_F(GameManagerTest, StartUpReadsTheProfileAtOnceAndTheConfigurationOnALaterFrame) {
  std::filesystem::create_directories(dataFolder / "SaveData");
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the root looks for it. The folder has to exist first, since a stream does not create
  // one.
  std::ofstream(dataFolder / "SaveData" / "playerData.json")
      << wf::Base64::Encode(R"({"gem":0.0001,"achievements":[4],"vip":true})");

  GameManager* fresh = FreshRoot("config");
  EXPECT_EQ(GameManager::instance, fresh);
  EXPECT_EQ(wf::Engine::Instance().GetTargetFrameRate(), 60);
  EXPECT_EQ(GameManager::version, "1.1.7");

  Step();
  EXPECT_EQ(GameManager::version, "2.0.1");
  EXPECT_TRUE(fresh->playerData.vip);
  EXPECT_EQ(fresh->playerData.achievements, std::vector<int>{4});
  // The stored gem value comes out ten million times larger: 0.0001 gives 1000.
  EXPECT_EQ(fresh->playerData.GetGem(), 1000);
  EXPECT_EQ(fresh->configManager, nullptr) << "the asset answers on a later frame";
  EXPECT_THROW(GameManager::Config(), std::logic_error);

  Step();
  ASSERT_NE(fresh->configManager, nullptr);
  EXPECT_EQ(GameManager::Config().cards.size(), 140u);
  EXPECT_EQ(GameManager::Config().cards[139].type, 9);
}

TEST_F(GameManagerTest, UnreadableProfileAtStartUpIsSetAsideAndTheGameGoesOn) {
  std::filesystem::create_directories(dataFolder / "SaveData");
  std::ofstream(dataFolder / "SaveData" / "playerData.json") << "%%% not a profile %%%";

  GameManager* fresh = FreshRoot("config");
  Step();
  Step();
  // A failed read leaves the default profile, and the file is kept under a new name rather than
  // lost. The configuration still arrives on the second frame.
  EXPECT_EQ(fresh->playerData.ToJsonText(), PlayerData().ToJsonText());
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "SaveData" / "playerData.json.bad"));
  EXPECT_NE(fresh->configManager, nullptr);
}

TEST_F(GameManagerTest, MissingConfigurationAssetLeavesItUnsetAndLogged) {
  GameManager* fresh = FreshRoot("no such asset");
  // One frame more than a successful load takes.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(fresh->configManager, nullptr);
  EXPECT_TRUE(Logged("could not be loaded"));
}

TEST_F(GameManagerTest, RootDestroyedBeforeTheConfigurationArrivesIsLeftAlone) {
  GameManager* fresh = FreshRoot("config");
  Step();
  // The first frame has requested the asset, so its answer is due when the root is already gone.
  // The extra Step at the end gives a late answer time to do harm.
  wf::GameObject::Destroy(fresh->GetGameObject());
  Step();
  EXPECT_EQ(GameManager::instance, nullptr);
  Step();
}

TEST_F(GameManagerTest, TimeIsUnixMillisecondsAndGuidsAddARandomPart) {
  // The second argument does not shift GetTime.
  wf::Clock::SetFixedTime(1718000000123, 7200);
  EXPECT_EQ(GameManager::GetTime(), 1718000000123);
  const std::int64_t a = GameManager::CreateGuid();
  const std::int64_t b = GameManager::CreateGuid();
  for (std::int64_t guid : {a, b}) {
    // The random part runs from 0 to below 2147483647 and is added to the time.
    EXPECT_GE(guid, 1718000000123);
    EXPECT_LT(guid, 1718000000123 + 2147483647);
  }
  EXPECT_NE(a, b) << "same millisecond, different random parts";
}

TEST_F(GameManagerTest, StrengthenValueGrowsGeometrically) {
  // With 10 as second argument, level n adds 2 x 1.08^(n - 1): level 2 gives 2 + 2.16 = 4.16, and
  // level 10 gives 25 x (1.08^10 - 1), about 28.973.
  const std::pair<int, float> table[] = {{0, 0.0f}, {1, 2.0f}, {2, 4.16f}, {10, 28.973124f}};
  for (const auto& [lv, expected] : table) EXPECT_NEAR(GameManager::GetStrengthenValue(lv, 10), expected, 1e-4) << lv;
}

}  // namespace

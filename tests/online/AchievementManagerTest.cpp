// The achievements of the game as the program builds it: polled while the board is open, each
// recorded once in the profile and passed to the platform, only for the player's own characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/GameManager.h"
#include "online/AchievementManager.h"
#include "online/PlatformScript.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalGamePlatform.h"
#include "presentation/UIManager.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

// Card ids. The first two are forms with an achievement, numbers 1 and 2 in the profile; the third
// has none.
constexpr int kBoneElf = 165;
constexpr int kSlimeWarrior = 166;
constexpr int kUnwatched = 169;

class AchievementManagerTest : public OnlineFixture {
 protected:
  // The order matters: the game has to be started before the manager can be looked up, and the
  // board's view has to be open before MainGame::Instance is read. Popups left from the start are
  // closed first.
  void SetUp() override {
    OnlineFixture::SetUp();
    StartWithFake();
    achievements = root->GetGameObject()->GetComponent<AchievementManager>();
    ASSERT_NE(achievements, nullptr);
    ui->ClearPopUpwindow();
    ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
    board = MainGame::Instance;
    ASSERT_NE(board, nullptr);
  }

  // Replaces the callback, so from here on the names are collected in order and no longer handed
  // to the callback set before.
  void Record() {
    achievements->onUnlockAchievement = [this](const std::string& name) { unlocked.push_back(name); };
  }

  CardBase* Place(int id) { return board->CreateNewCardById(id, {0.0f, 0.0f, 0.0f}, false, 0); }

  std::vector<int> Held() const { return root->playerData.achievements; }

  // Both pointers refer to parts of the running game and are not owned by the test.
  AchievementManager* achievements = nullptr;
  MainGame* board = nullptr;
  std::vector<std::string> unlocked;
};

TEST_F(AchievementManagerTest, TheRecordsFollowTheTableAndThePlatformHearsOfAnUnlock) {
  ASSERT_EQ(achievements->achiDatas.size(), 17u);
  for (int i = 0; i < 17; ++i) {
    // A record's position in the table equals its type's number. The profile stores these same
    // numbers, as the later checks on Held show.
    EXPECT_EQ(static_cast<int>(achievements->achiDatas[static_cast<std::size_t>(i)].aType), i);
    EXPECT_FALSE(achievements->achiDatas[static_cast<std::size_t>(i)].m_bAchieved);
  }
  EXPECT_EQ(AchievementManager::Name(AchievementManager::AchiType::Evo_ShapeShiftingDemon), "Evo_ShapeShiftingDemon");
  EXPECT_EQ(AchievementManager::EvolutionCard(AchievementManager::AchiType::Evo_AncientGiant), 171);
  EXPECT_EQ(AchievementManager::EvolutionCard(AchievementManager::AchiType::Evo_SlimeImmortal), 182);

  Place(kBoneElf);
  // Placing the card does not unlock anything by itself. The manager notices it in a poll, so time
  // has to pass first.
  AdvanceSeconds(0.6f);
  EXPECT_EQ(Held(), std::vector<int>{1});
  auto platform = std::dynamic_pointer_cast<LocalGamePlatform>(root->GetGameObject()->GetComponent<PlatformScript>()->sdk);
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->UnlockedAchievements(), std::vector<std::string>{"Evo_BoneElf"});
}

TEST_F(AchievementManagerTest, EachUnlocksOnceInTableOrderAndNeverForEnemiesOrUnwatchedForms) {
  Record();
  CardBase* enemy = Place(kBoneElf);
  // The card is turned into an enemy after it is placed but before time advances, so the first
  // poll already sees the changed type.
  enemy->cData->type = static_cast<int>(CardType::Enemy);
  Place(kUnwatched);
  // Checks for an absent unlock let more time pass than the 0.6 seconds in which an unlock is
  // expected, so they do not pass merely because no poll took place.
  AdvanceSeconds(1.1f);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_TRUE(Held().empty());

  // Two forms reached in one poll, placed against the table's order.
  Place(kSlimeWarrior);
  Place(kBoneElf);
  AdvanceSeconds(0.6f);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"Evo_BoneElf", "Evo_SlimeWarrior"}));
  EXPECT_EQ(Held(), (std::vector<int>{1, 2}));

  // Still on the board, and placed again: no second unlock.
  Place(kBoneElf);
  AdvanceSeconds(1.1f);
  EXPECT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(Held(), (std::vector<int>{1, 2}));
}

// The win is recorded while the game-over screen of a won run is open over the board.
TEST_F(AchievementManagerTest, OnlyAWonRunsGameOverOverTheBoardClearsTheGame) {
  Record();
  // The second argument tells a lost run (0) from a won one (1). Here the board is open and the
  // run is lost, so nothing may be recorded.
  ui->CreatePopupView(View::GameOver, {0.0f, 0});
  AdvanceSeconds(1.1f);
  EXPECT_TRUE(unlocked.empty());

  // Closes the board along with the screen. The next case then has a won run's screen but no board
  // under it.
  ui->ClearPopUpwindow();
  ui->CreatePopupView(View::GameOver, {0.0f, 1});
  AdvanceSeconds(1.1f);
  EXPECT_TRUE(unlocked.empty()) << "the board is closed";

  ui->ClearPopUpwindow();
  // The board is opened first and the screen over it, which is the one combination that counts as
  // clearing the game. It is stored as number 0.
  ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
  ui->CreatePopupView(View::GameOver, {0.0f, 1});
  AdvanceSeconds(1.1f);
  EXPECT_EQ(unlocked, std::vector<std::string>{"ClearTheGame"});
  EXPECT_EQ(Held(), std::vector<int>{0});
}

TEST_F(AchievementManagerTest, WithoutAPlatformTheProfileStillRecords) {
  // With an empty callback the manager must skip the call and still write the profile.
  achievements->onUnlockAchievement = nullptr;
  Place(kSlimeWarrior);
  AdvanceSeconds(0.6f);
  EXPECT_EQ(Held(), std::vector<int>{2});
}

}  // namespace
}  // namespace wf::test

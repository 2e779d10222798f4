// The main menu's leaderboard button: offered once a run has been won, and from then on at
// every opening of the menu and every start of the game.
#include <gtest/gtest.h>

#include <vector>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/GameManager.h"
#include "online/RankBt.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Base64.h"
#include "platform/storage/AtomicFile.h"
#include "presentation/UIManager.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "tests/online/OnlineFixture.h"

namespace wf::test {
namespace {

class RankBtTest : public OnlineFixture {
 protected:
  GameMenu* Menu() const { return Open<GameMenu>(View::GameMenu); }

  GameObject* Icons() const {
    GameMenu* menu = Menu();
    return menu != nullptr ? menu->buttons->FindChild("MoreButtons") : nullptr;
  }

  // Whether the open menu, its buttons grown in, shows the leaderboard button.
  bool Offered() {
    AdvanceSeconds(1.5f);
    GameObject* icons = Icons();
    EXPECT_NE(icons, nullptr) << "no main menu";
    return icons != nullptr && icons->FindChild("RankBoard")->IsActiveSelf();
  }

  // Plays a new run to the last day's boss wave and beats it, as the board itself ends a run.
  void WinARun() {
    Menu()->Close();
    ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
    MainGame* board = MainGame::Instance;
    ASSERT_NE(board, nullptr);
    const std::vector<CardBase*> heroes = board->FindCardByFunc([](const CardData& data) {
      return data.type == static_cast<int>(CardType::Player);
    });
    ASSERT_FALSE(heroes.empty());
    const int rows = static_cast<int>(GameManager::Config().gameLevels.size());
    board->SetDay(rows - 1);
    board->GenerationEnemies(true, {0.0f, 0.0f, 0.0f}, nullptr);
    // The day's end moves the day past the last row's before the wave is fought.
    board->SetDay(rows);
    BattleManager* battle = board->battles.GetBattle(heroes.front());
    ASSERT_NE(battle, nullptr);
    for (ActorController* enemy : std::vector<ActorController*>(battle->enemys)) {
      enemy->TakeDamageFromAffix(nullptr, 10000000, {1, 2});
    }
    ASSERT_TRUE(StepUntil([this] { return Open<GameOver>(View::GameOver) != nullptr; }));
    // Twice the achievements' poll: the win is recorded while the screen is open over the board.
    AdvanceSeconds(1.1f);
    GameOver* over = Open<GameOver>(View::GameOver);
    ASSERT_NE(over, nullptr);
    ASSERT_EQ(over->overType, 1);
    over->BackStartMenu();
  }

  void WriteProfile(const std::string& json) {
    ASSERT_TRUE(AtomicFile::Write(PlayerData::FilePath(), Base64::Encode(json)));
  }
};

TEST_F(RankBtTest, AWonRunOffersTheLeaderboardFromThenOnAndAfterARestart) {
  StartWithFake();
  EXPECT_FALSE(Offered()) << "a fresh profile";
  // The row closes up around the hidden button.
  const float manual = Icons()->FindChild("CardManual")->GetRectTransform()->GetAnchoredPosition().x;
  const float store = Icons()->FindChild("Recommendation")->GetRectTransform()->GetAnchoredPosition().x;
  EXPECT_NEAR(manual + store, 0.0f, 0.5f);

  WinARun();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(root->playerData.achievements, std::vector<int>{0});

  RestartGame();
  EXPECT_TRUE(Offered()) << "the profile on disk holds the win";
  GameObject* rank = Icons()->FindChild("RankBoard");
  EXPECT_LT(rank->GetRectTransform()->GetAnchoredPosition().x,
            Icons()->FindChild("CardManual")->GetRectTransform()->GetAnchoredPosition().x)
      << "first in the row";
}

TEST_F(RankBtTest, ALostRunOrAnEvolvedFormOffersNothing) {
  StartWithFake();
  Menu()->Close();
  ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
  MainGame::Instance->CreateNewCardById(165, {0.0f, 0.0f, 0.0f}, false, 0);
  ui->CreatePopupView(View::GameOver, {0.0f, 0});
  AdvanceSeconds(1.1f);
  EXPECT_EQ(root->playerData.achievements, std::vector<int>{1});
  Open<GameOver>(View::GameOver)->BackStartMenu();
  EXPECT_FALSE(Offered());
}

// What the profile file holds at start-up decides; an unreadable entry never hides a held win.
TEST_F(RankBtTest, TheStoredAchievementsDecideAtStartUp) {
  const struct {
    const char* achievements;
    bool offered;
  } cases[] = {
      {"[3,0]", true},
      {R"(["0"])", false},
      {R"("0")", false},
      {R"([0,"x",{"a":1}])", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.achievements);
    WriteProfile(std::string(R"({"gem":0.0,"achievements":)") + c.achievements + "}");
    if (root == nullptr) {
      StartWithFake();
    } else {
      RestartGame();
    }
    EXPECT_EQ(Offered(), c.offered);
    EXPECT_EQ(RankBt::Offered(), c.offered);
  }
}

}  // namespace
}  // namespace wf::test

/*
 * Checks the end of a run: the gems it pays, when the saved run is cleared, and the upload of the
 * score. A defeat clears the run as soon as the screen opens, while a victory keeps it until the
 * player goes back to the menu, because endless mode may continue it. The gems are paid at that
 * first end, and an endless run adds none. Uploads go through a replaceable static sender, so the
 * tests can capture the request and decide the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

TEST(GameOverGems, HalfTheRunsSecondsRoundedUp) {
  struct Case {
    int day;
    float time;
    int expected;
  };
  // Worked out as (day x 120 + time) / 2, rounded up: 2 x 120 + 30 = 270 gives 135, and 9 x 120 +
  // 119.9 = 1199.9 gives 599.95, so 600. Even 0.4 s is worth one gem.
  for (const Case& c : {Case{0, 0.0f, 0}, Case{0, 0.4f, 1}, Case{2, 30.0f, 135}, Case{9, 119.9f, 600}}) {
    EXPECT_EQ(GameOver::GetGem(c.day, c.time, 120), c.expected) << c.day << " " << c.time;
  }
}

class GameOverTest : public ScreenFixture {
 protected:
  // The base SetUp comes first, since it creates the ui and root used here. The saved run, the
  // reroll count and the passives are given values that differ from a reset, so the tests can see
  // when the reset happens.
  void SetUp() override {
    ScreenFixture::SetUp();
    // A board on day 2, 30 s in: the run is worth 135 gems.
    GameObject* boardObject = GameObject::CreateUI("Board", ui->battleParent);
    board = boardObject->AddComponent<MainGame>();
    board->OnCreate();
    board->SetDay(2);
    board->SetGameTime(30.0f);
    Prefs::SetString(PPKey::gameData, "{}");
    root->playerData.rerollTimes = 3;
    root->playerData.currPassiveIds = {1, 2, 3, 4};
  }
  void TearDown() override {
    // Cleared before the scene is taken down, so that the static pointer does not outlast the
    // board.
    MainGame::Instance = nullptr;
    ScreenFixture::TearDown();
  }

  // The type is 0 for a defeat and 1 for a victory. The 1.0f is the delay in seconds before the
  // panel appears.
  GameOver* End(int overType, bool endless) {
    board->mainGameData.endLessClgMode = endless;
    auto* screen = dynamic_cast<GameOver*>(ui->CreatePopupView(View::GameOver, {1.0f, overType}));
    EXPECT_NE(screen, nullptr);
    return screen;
  }

  MainGame* board = nullptr;
};

TEST_F(GameOverTest, DefeatPaysTheGemsAndResetsTheRunAtOnce) {
  GameOver* screen = End(0, false);
  EXPECT_EQ(root->playerData.GetGem(), 135);
  EXPECT_TRUE(screen->defeatTitle->IsActiveSelf());
  EXPECT_FALSE(screen->victoryTitle->IsActiveSelf());
  EXPECT_TRUE(screen->rewardBd->IsActiveSelf());
  EXPECT_FALSE(screen->endlessClgBt->IsActiveSelf());
  EXPECT_FALSE(screen->uploadBt->IsActiveSelf());
  EXPECT_FALSE(Prefs::HasKey(PPKey::gameData));
  EXPECT_EQ(root->playerData.rerollTimes, 0);
  // A slot of -1 holds no passive, so the next opening of the offer draws four new ones.
  EXPECT_EQ(root->playerData.currPassiveIds, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(screen->gemTx->GetText(), "135<sprite name=\"1\">");
  // Days count from zero inside, so day 2 is shown as 3.
  EXPECT_EQ(screen->dayNum->GetText(), "3");

  EXPECT_FALSE(screen->panel->IsActiveSelf());
  // Just past the one-second delay given in End.
  AdvanceSeconds(1.1f);
  EXPECT_TRUE(screen->panel->IsActiveSelf());
}

TEST_F(GameOverTest, VictoryKeepsTheRunUntilTheWayBack) {
  GameOver* screen = End(1, false);
  EXPECT_EQ(root->playerData.GetGem(), 135);
  EXPECT_TRUE(screen->victoryTitle->IsActiveSelf());
  EXPECT_TRUE(screen->endlessClgBt->IsActiveSelf());
  StepFrames(3);
  const std::vector<std::string> clips = PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Win sound 9"), clips.end());
  // Still there because the endless challenge could carry this run on; BackStartMenu is what gives
  // it up.
  EXPECT_TRUE(Prefs::HasKey(PPKey::gameData));
  EXPECT_EQ(root->playerData.rerollTimes, 3);

  screen->BackStartMenu();
  EXPECT_FALSE(Prefs::HasKey(PPKey::gameData));
  EXPECT_EQ(root->playerData.rerollTimes, 0);
  EXPECT_EQ(OpenView(View::GameOver), nullptr);
  EXPECT_NE(OpenView(View::GameMenu), nullptr);
}

TEST_F(GameOverTest, EndlessModeKeepsTheRunAndPaysNothingAtItsEnd) {
  GameOver* screen = End(1, false);
  screen->StartEndlessChallenge();
  EXPECT_TRUE(board->mainGameData.endLessClgMode);
  EXPECT_EQ(OpenView(View::GameOver), nullptr);
  EXPECT_TRUE(Prefs::HasKey(PPKey::gameData));

  screen = End(0, true);
  // The 135 are from the victory above; a second payment would raise the balance.
  EXPECT_EQ(root->playerData.GetGem(), 135) << "an endless run pays nothing more";
  EXPECT_FALSE(screen->rewardBd->IsActiveSelf());
  EXPECT_TRUE(screen->uploadBt->IsActiveSelf());
}

TEST_F(GameOverTest, UploadWithoutANicknameOpensTheNameScreenWithAToast) {
  GameOver* screen = End(0, true);
  bool sent = false;
  // The sender is static and this one refers to a local variable, so it is taken out again at the
  // end of the test.
  GameOver::scoreSender = [&sent](const Json&, std::function<void(bool)>) { sent = true; };
  screen->UploadRankScore();
  EXPECT_FALSE(sent);
  EXPECT_NE(OpenView(View::NameChange), nullptr);
  EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"请先设置昵称"}));
  GameOver::scoreSender = nullptr;
}

TEST_F(GameOverTest, UploadSendsDayPlusOneOnceItIsTaken) {
  GameOver* screen = End(0, true);
  Prefs::SetString(PPKey::userName, "Wren");
  Json sentBody;
  std::function<void(bool)> answer;
  // The callback is kept instead of called, so the test can look at the button after each answer:
  // a failure leaves it for another try, a success hides it.
  GameOver::scoreSender = [&](const Json& body, std::function<void(bool)> done) {
    sentBody = body;
    answer = std::move(done);
  };
  screen->UploadRankScore();
  EXPECT_EQ(sentBody["score"], 3);
  EXPECT_EQ(sentBody["nickname"], "Wren");
  EXPECT_EQ(sentBody["id"], GameManager::GetGamerID());
  answer(false);
  EXPECT_TRUE(screen->uploadBt->IsActiveSelf());
  answer(true);
  EXPECT_FALSE(screen->uploadBt->IsActiveSelf());
  GameOver::scoreSender = nullptr;
}

using GameOverScore = HeadlessTest;

TEST_F(GameOverScore, VersionIsSentAsADigitNumber) {
  const std::string kept = GameManager::version;
  GameManager::version = "1.1.7";
  const Json body = GameOver::RankScoreBody(4, "Wren");
  // The dots are dropped, so "1.1.7" becomes the number 117, and day 4 is sent as score 5.
  // Comparing the dumped text also fixes the order of the keys.
  EXPECT_EQ(body.dump(), R"({"id":")" + GameManager::GetGamerID() + R"(","score":5,"nickname":"Wren","version":117})");
  // The version is static, so it is put back for the tests that follow.
  GameManager::version = kept;
}

}  // namespace
}  // namespace wf::test

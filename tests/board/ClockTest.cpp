/*
 * Checks the board's clock by feeding frames of chosen length to the engine and reading back the
 * game time, the day, the labels, the sounds and the saved run. A day lasts 120 s of game time.
 * When a frame passes that mark, the run is saved with the old day and the overshot time, DayEnded
 * is announced, and then the day moves on and the surplus carries over. Several tests set the time
 * just before a threshold so that one frame crosses it.
 */
#include <algorithm>
#include <cmath>

#include "core/BusinessData.h"
#include "platform/loop/Engine.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class ClockTest : public BoardTest {
 protected:
  // One frame of this unscaled length.
  void Frame(float seconds) { wf::Engine::Instance().StepFrame(seconds); }

  int TimesPlayed(const std::string& clip) const {
    const std::vector<std::string> played = PlayedClips();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
};

TEST_F(ClockTest, GameTimeRunsAtTheChosenSpeed) {
  OpenBoard();
  board->SetGameTime(10.0f);
  Frame(0.5f);
  EXPECT_NEAR(board->GetGameTime(), 10.5f, 1e-4f);
  // The speed is timescale + 1, so 2 means three times: half a second adds 1.5 and 10.5 becomes
  // 12.
  board->timescale = 2;
  Frame(0.5f);
  EXPECT_NEAR(board->GetGameTime(), 12.0f, 1e-4f);
  EXPECT_NEAR(board->timeSlider->GetValue(), 12.0f, 1e-4f);
  // PauseGame is a toggle, and the button shows what the next press will do.
  board->PauseGame();
  Frame(0.5f);
  EXPECT_NEAR(board->GetGameTime(), 12.0f, 1e-4f);
  EXPECT_EQ(board->pauseBt->sprite, board->continueSprite);
  board->PauseGame();
  EXPECT_EQ(board->pauseBt->sprite, board->pauseSprite);
  board->SetDay(2);
  // Real time counts the finished days too: 2 x 120 s plus the 12 s of the current one.
  EXPECT_NEAR(board->GetRealTime(), 12.0f + 240.0f, 1e-3f);
}

TEST_F(ClockTest, TheSpeedButtonCyclesOneTwoThree) {
  OpenBoard();
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    board->SetTimeScale();
    shown.push_back(board->timescaleTx->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x3", "x1", "x2"}));
}

TEST_F(ClockTest, NightFallsAfterTheGoldenShareOfTheDay) {
  OpenBoard();
  // The golden share of 120 s is about 74.16, which lies between 74.0 and the 74.2 reached by the
  // next frame.
  board->SetGameTime(74.0f);
  EXPECT_FALSE(board->IsNight());
  Frame(0.2f);
  EXPECT_TRUE(board->IsNight());
  EXPECT_EQ(board->timeSliderIcon->sprite, board->moonTex);
  AdvanceSeconds(1.1f);
  EXPECT_NEAR(board->nightMask->color.a, MainGame::kNightMaskAlpha, 1e-3f);
  EXPECT_EQ(TimesPlayed("owl-hooting-223549"), 1);
}

TEST_F(ClockTest, TheDayEndsBetweenTwoFrames) {
  OpenBoard();
  CardBase* shop = FindRoot(kShop);
  ASSERT_NE(shop, nullptr);
  // Any value other than 0 will do, so that the reset at the day's end shows.
  shop->GetBusinessData()->refreshCount = 3;
  board->SetGameTime(119.9f);
  board->timescale = 2;
  // Even at triple speed this frame adds only 0.05 s, too little to reach 120.
  StepFrames(1);
  board->SetGameTime(119.9f);
  // 0.1 s at triple speed adds 0.3: the day ends at 120.2 and the new one starts with 0.2.
  Frame(0.1f);

  const wf::Json saved = SavedRun();
  EXPECT_NEAR(saved["time"].get<float>(), 120.2f, 1e-3f);
  EXPECT_EQ(saved["day"].get<int>(), 0);
  EXPECT_NEAR(board->GetGameTime(), 0.2f, 1e-3f);
  EXPECT_EQ(board->GetDay(), 1);
  // Days count from 0, the label from 1.
  EXPECT_EQ(board->dayTx->GetText(), "第2天");
  EXPECT_FALSE(board->IsNight());
  EXPECT_EQ(shop->GetBusinessData()->refreshCount, 0) << "the shop restocked";
  StepFrames(2);
  EXPECT_EQ(TimesPlayed("rooster-cry-chicken-rooster-305576"), 1);
}

TEST_F(ClockTest, TheDayEndIsAnnouncedOnceRightAfterTheSave) {
  OpenBoard();
  struct Seen {
    float savedTime;
    int day;
    float gameTime;
  };
  std::vector<Seen> seen;
  // The state is copied inside the handler, because by the time Frame returns the day has already
  // moved on.
  const wf::Subscription subscription = board->clock.DayEnded.Subscribe([&] {
    seen.push_back({SavedRun()["time"].get<float>(), board->GetDay(), board->GetGameTime()});
  });
  board->SetGameTime(119.9f);
  Frame(0.3f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].savedTime, 120.2f, 1e-3f) << "the run is saved before the announcement";
  EXPECT_EQ(seen[0].day, 0) << "the ending day is still the board's day";
  EXPECT_NEAR(seen[0].gameTime, 120.2f, 1e-3f);
  StepFrames(3);
  EXPECT_EQ(seen.size(), 1u);
  // The handler holds seen by reference, so it is removed before seen goes out of scope.
  board->clock.DayEnded.Unsubscribe(subscription);
}

TEST_F(ClockTest, ADayEndSaveReplaysTheEndOfThatDay) {
  MainGameData run(kHero, {});
  run.time = 120.2f;
  run.day = 3;
  // Stored before the board opens, since opening is what loads the run.
  wf::Prefs::SetString(PPKey::gameData, wf::ToJson(run));
  OpenBoard();
  EXPECT_EQ(board->dayTx->GetText(), "第4天");
  EXPECT_TRUE(board->IsNight());
  StepFrames(1);
  EXPECT_EQ(SavedRun()["day"].get<int>(), 3);
  EXPECT_GE(SavedRun()["time"].get<float>(), 120.2f);
  EXPECT_EQ(board->GetDay(), 4);
  // The 0.2 s of overshoot in the save plus the one frame that ended the day.
  EXPECT_NEAR(board->GetGameTime(), 0.2f + 1.0f / 60.0f, 1e-3f);
}

TEST_F(ClockTest, APopUpPausesTheBoardAndClosingItDoesNot) {
  OpenBoard();
  RegisterView(View::Warning, "Warning");
  PopUpView* dialog = ui->CreatePopupView(View::Warning, {std::string("?")});
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(board->IsPaused());
  dialog->Close();
  EXPECT_TRUE(board->IsPaused());
  const float before = board->GetGameTime();
  StepFrames(5);
  EXPECT_FLOAT_EQ(board->GetGameTime(), before);
}

TEST_F(ClockTest, EnglishDayLabel) {
  // Set before the board opens, so the label is written in this language from the start.
  root->languageManager->languageId = 1;
  OpenBoard();
  EXPECT_EQ(board->dayTx->GetText(), "Day 1");
}

}  // namespace
}  // namespace board_test

/*
 * Checks the main menu: which buttons it shows, what happens to a saved run, and how its buttons
 * and music start. Whether a run can be continued depends on two stored values, the run's data and
 * the game version it was saved with, so the tests write these before the scene is built. Starting
 * a new game leads to the passive offer, by way of a confirmation when a saved run would be lost.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"
#include "presentation/Warning.h"
#include "screens/GameMenu.h"
#include "tests/screens/ScreenFixture.h"

namespace wf::test {
namespace {

class GameMenuTest : public ScreenFixture {
 protected:
  // The fixture's SetUp reads startAtOnce, so it is cleared first. Each test then calls StartGame
  // itself, after writing the preferences the menu should find.
  void SetUp() override {
    startAtOnce = false;
    ScreenFixture::SetUp();
  }
  GameMenu* Menu() const { return Open<GameMenu>(View::GameMenu); }
};

TEST_F(GameMenuTest, FirstStartHidesContinueAndStoresTheVersion) {
  StartGame();
  EXPECT_FALSE(Menu()->continueBt->IsActiveSelf());
  EXPECT_EQ(Prefs::GetString(PPKey::gameVersion), GameManager::version);
  EXPECT_EQ(Menu()->newGameTt->GetText(), "新的冒险");
  EXPECT_EQ(Menu()->versionTx->GetText(), "v" + GameManager::version);
}

TEST_F(GameMenuTest, ContinueShownOnlyForARunOfThisVersion) {
  struct Case {
    const char* savedVersion;
    bool continueShown;
    bool runKept;
  };
  // The word "same" stands for the running version and is swapped for it below. A run from another
  // version is deleted, not just hidden.
  for (const Case& c : {Case{"same", true, true}, Case{"0.9.0", false, false}}) {
    SCOPED_TRACE(c.savedVersion);
    Prefs::DeleteAll();
    Prefs::SetString(PPKey::gameData, "{\"day\":3}");
    Prefs::SetString(PPKey::gameVersion, std::string(c.savedVersion) == "same" ? GameManager::version : c.savedVersion);
    // The first pass builds the scene; the second closes and reopens the menu in it. The version
    // check therefore has to happen at each opening, not only at start-up.
    if (root == nullptr) {
      StartGame();
    } else {
      Menu()->Close();
      ui->CreatePopupView(View::GameMenu);
    }
    EXPECT_EQ(Menu()->continueBt->IsActiveSelf(), c.continueShown);
    EXPECT_EQ(Prefs::HasKey(PPKey::gameData), c.runKept);
    EXPECT_EQ(Prefs::GetString(PPKey::gameVersion), GameManager::version);
  }
}

TEST_F(GameMenuTest, NewGameAsksBeforeAbandoningASavedRun) {
  Prefs::SetString(PPKey::gameData, "{\"day\":3}");
  Prefs::SetString(PPKey::gameVersion, GameManager::version);
  StartGame();
  Menu()->StartNewGame();
  auto* dialog = Open<Warning>(View::Warning);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->warningCont, "放弃当前存档，开始新的冒险吗？");
  dialog->Cancel();
  // Cancelling leaves the run and the menu as they were, so the question can be asked again and
  // accepted below.
  EXPECT_TRUE(Prefs::HasKey(PPKey::gameData));
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(OpenView(View::CreateCharacter), nullptr);

  Menu()->StartNewGame();
  Open<Warning>(View::Warning)->Determine();
  EXPECT_FALSE(Prefs::HasKey(PPKey::gameData));
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_NE(OpenView(View::CreateCharacter), nullptr);
}

TEST_F(GameMenuTest, NewGameWithoutASavedRunOpensTheOfferAtOnce) {
  StartGame();
  Menu()->StartNewGame();
  EXPECT_EQ(OpenView(View::Warning), nullptr);
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_NE(OpenView(View::CreateCharacter), nullptr);
}

TEST_F(GameMenuTest, ButtonsGrowInTurnSkippingInactiveOnes) {
  StartGame();
  GameMenu* menu = Menu();
  // The continue button (first child) is hidden: the new-game button takes the first turn.
  ASSERT_FALSE(menu->continueBt->IsActiveSelf());
  GameObject* newGame = menu->buttons->GetChild(1);
  GameObject* setting = menu->buttons->GetChild(2);
  // Otherwise the growth from the first opening would still be running and mix with the one
  // started by ButtonsShow.
  AdvanceSeconds(2.0f);  // past the opening animation
  menu->ButtonsHide();
  EXPECT_FALSE(menu->buttons->IsActiveSelf());
  menu->ButtonsShow();
  // At 0.15 s the new-game button has not begun; at 0.30 s it is growing while the setting button
  // still waits at zero. One more second is enough for both to reach full scale.
  AdvanceSeconds(0.15f);
  EXPECT_FLOAT_EQ(newGame->GetTransform()->GetLocalScale().x, 0.0f);
  AdvanceSeconds(0.15f);
  EXPECT_GT(newGame->GetTransform()->GetLocalScale().x, 0.0f);
  EXPECT_FLOAT_EQ(setting->GetTransform()->GetLocalScale().x, 0.0f);
  AdvanceSeconds(1.0f);
  EXPECT_FLOAT_EQ(newGame->GetTransform()->GetLocalScale().x, GameMenu::kButtonScale);
  EXPECT_FLOAT_EQ(setting->GetTransform()->GetLocalScale().x, GameMenu::kButtonScale);
  // The skipped button is at full scale too, not left at zero, so it would be visible once
  // activated.
  EXPECT_FLOAT_EQ(menu->continueBt->GetTransform()->GetLocalScale().x, GameMenu::kButtonScale);
}

TEST_F(GameMenuTest, PlaysTheMenuMusic) {
  StartGame();
  // The clip is looked for only after a few frames, which gives the sound time to load and start.
  StepFrames(3);
  const std::vector<std::string> clips = PlayedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "BGM_0"), clips.end());
}

}  // namespace
}  // namespace wf::test

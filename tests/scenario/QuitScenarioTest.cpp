// Closing the window as a player would, from the program's own scene: with a run on the board
// the run is saved before the program ends; from the menu or over a lost run nothing is saved.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameSceneBuilder.h"
#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Json.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "presentation/PopUpView.h"
#include "presentation/UIManager.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/presentation/FinishedHints.h"

namespace wf::test {
namespace {

class QuitScenarioTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_TRUE(UseShippedCatalog());
    // A hint bubble would pause the board whose run is saved on quitting.
    FinishedHints::MarkAll();
    root = GameSceneBuilder::Build(GameManager::version);
    StepFrames(30);
    ASSERT_NE(OpenView(View::GameMenu), nullptr) << "the start-up did not reach the main menu";
  }

  PopUpView* OpenView(View view) const {
    for (GameObject* child : root->uIManager->popupWindowParent->GetChildren()) {
      PopUpView* found = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
    }
    return nullptr;
  }

  // A new run straight onto the board (the menu closed, as its new-game path does), its clock
  // running for a while.
  MainGame* PlayANewRun() {
    root->uIManager->ClearPopUpwindow();
    root->uIManager->CreatePopupView(View::MainGame, {std::vector<int>{}});
    StepFrames(10);
    if (MainGame::Instance == nullptr || !MainGame::Instance->IsOpen()) return nullptr;
    AdvanceSeconds(3.0f);
    return MainGame::Instance;
  }

  // What the window manager sends when the window's close button is pressed.
  static void CloseTheWindow() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    EventSystem::Instance().HandleSdlEvent(event);
  }

  // The saved run as it stands in prefs.json on disk; null when there is none.
  static Json SavedRunOnDisk() {
    std::ifstream in(Paths::PrefsFile());
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    const Json prefs = Json::parse(text.str(), nullptr, false);
    if (!prefs.is_object() || !prefs.contains(PPKey::gameData)) return nullptr;
    return Json::parse(prefs[PPKey::gameData].get<std::string>(), nullptr, false);
  }

  GameManager* root = nullptr;
};

TEST_F(QuitScenarioTest, ClosingTheWindowWithTheBoardOpenSavesTheRun) {
  MainGame* board = PlayANewRun();
  ASSERT_NE(board, nullptr);
  Prefs::DeleteKey(PPKey::gameData);
  const float played = board->GetGameTime();
  ASSERT_GT(played, 2.0f);

  CloseTheWindow();

  EXPECT_TRUE(Engine::Instance().IsQuitRequested());
  const Json run = SavedRunOnDisk();
  ASSERT_TRUE(run.is_object()) << "no run in prefs.json after closing the window";
  EXPECT_FLOAT_EQ(run["time"].get<float>(), played);
  EXPECT_EQ(run["day"].get<int>(), board->GetDay());
  EXPECT_EQ(run["charDatas"].size(), 1u);
}

TEST_F(QuitScenarioTest, ClosingTheWindowFromTheMenuSavesNothing) {
  CloseTheWindow();
  EXPECT_TRUE(Engine::Instance().IsQuitRequested());
  EXPECT_TRUE(SavedRunOnDisk().is_null()) << "closing from the menu wrote a run";
}

TEST_F(QuitScenarioTest, ClosingTheWindowOverALostRunKeepsItLost) {
  ASSERT_NE(PlayANewRun(), nullptr);
  // The game-over screen of a defeat deletes the run while the board is still open below it.
  root->uIManager->CreatePopupView(View::GameOver, {0.0f, 0});
  StepFrames(2);
  ASSERT_NE(OpenView(View::GameOver), nullptr);
  ASSERT_FALSE(Prefs::HasKey(PPKey::gameData));

  CloseTheWindow();
  EXPECT_TRUE(SavedRunOnDisk().is_null()) << "closing over a lost run saved it again";
}

}  // namespace
}  // namespace wf::test

#pragma once
// The main menu: the first screen after start-up and the one every run returns to. It starts a
// new run through the passive offer, continues the saved run (shown only for a run saved by
// this version; an older one is discarded on opening), and opens the settings, the leaderboard,
// the equipment manual and the store page. Its buttons grow in one after another as it opens.
#include "platform/loop/Routine.h"
#include "presentation/MenuButtons.h"
#include "presentation/PopUpView.h"

namespace wf {
class GameObject;
class Image;
class Text;
}  // namespace wf

class GameMenu : public PopUpView, public MenuButtons {
 public:
  static constexpr float kButtonScale = 0.8f;
  static constexpr float kButtonGrowTime = 0.2f;
  static constexpr float kButtonStagger = 0.2f;
  static constexpr float kOpeningDelay = 0.25f;

  wf::Text* newGameTt = nullptr;
  wf::Text* continueGameTt = nullptr;
  wf::Text* settingTt = nullptr;
  wf::GameObject* continueBt = nullptr;
  // Its children are the menu buttons in sibling order; inactive ones take no turn in the
  // opening animation.
  wf::GameObject* buttons = nullptr;
  wf::Text* versionTx = nullptr;
  wf::Image* bg = nullptr;
  wf::Text* gameName = nullptr;

  void Init(const ViewArgs& args) override;
  void DrawText() override;

  void StartNewGame();
  void ContinueGame();
  void Setting();
  void OpenRankBoard();
  void OpenCardManual();
  // The recommended game's store page (the setting storePage) in the system browser.
  void Recommendation();
  void ButtonsShow() override;
  void ButtonsHide() override;
  bool ButtonsActive() const override;

  // The open main menu, or nullptr.
  static GameMenu* Open();

 private:
  wf::Routine OpeningAnimation();
};

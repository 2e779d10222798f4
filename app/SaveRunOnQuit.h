#pragma once
// Closing the window (or the desktop's quit shortcut) while a run is on the board saves it, as
// the board's exit button does, before the program ends. A run that is over (its game-over
// screen is showing) is left as that screen left it, so a lost run never comes back.
#include "platform/event/ScopedSubscription.h"
#include "platform/scene/Component.h"

class UIManager;

class SaveRunOnQuit : public wf::Component {
 public:
  void Awake() override;

  // Whether quitting now would save the run: the board is open and no game-over screen is.
  static bool RunIsInPlay(const UIManager* ui);

 private:
  wf::ScopedSubscription quitHandler;
};

#pragma once
// The game started as the program starts it, over a small catalog of the fixture's own: a
// configuration with twenty good and two bad passive skills, two language packs (zh id 0, en
// id 1), the real screen templates and two sounds. SetUp runs the start-up until the main
// menu is open.
#include <string>
#include <vector>

#include "presentation/View.h"
#include "tests/support/HeadlessTest.h"

class GameManager;
class PopUpView;
class UIManager;

namespace wf::test {

class ScreenFixture : public HeadlessTest {
 protected:
  static constexpr std::string_view kNoServerToast = "Error: ";

  void SetUp() override;

  // Lets the start-up run: configuration, packs, screen templates, then the main menu.
  void StartGame();
  // The open view of this kind on the pop-up layer, or nullptr.
  PopUpView* OpenView(View view) const;
  template <class T>
  T* Open(View view) const {
    return dynamic_cast<T*>(OpenView(view));
  }
  // The texts of the toasts shown, oldest first, without the complaints of a missing cloud
  // server.
  std::vector<std::string> ToastTexts() const;
  // Presses the button or toggle object named name (a path below the view).
  void ClickChild(PopUpView* view, std::string_view name);

  GameManager* root = nullptr;
  UIManager* ui = nullptr;
  // Whether SetUp starts the game at once; a test that prepares preferences first clears it.
  bool startAtOnce = true;
  // Whether the game's own configuration and language packs replace the fixture's small ones
  // (set in the test's constructor).
  bool shippedContent = false;

 private:
  void WriteCatalog();
};

}  // namespace wf::test

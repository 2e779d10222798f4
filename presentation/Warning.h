#pragma once
// The confirmation dialog, opened with View::Warning and [message, confirm action, cancel
// action]; the actions are optional. Each button first closes the dialog and then runs its
// action, so an action may open the dialog again.
#include <functional>
#include <string>

#include "presentation/PopUpView.h"

namespace wf {
class Text;
}

class Warning : public PopUpView {
 public:
  wf::Text* title = nullptr;
  wf::Text* content = nullptr;
  wf::Text* determineTt = nullptr;
  wf::Text* cancelTt = nullptr;
  std::string warningCont;
  std::function<void()> determine1;
  std::function<void()> cancel1;

  // args[0] is the message: a string, or an empty value for no text. args[1] and args[2] are
  // std::function<void()> actions, or empty values for none.
  void Init(const ViewArgs& args) override;
  void DrawText() override;

  void Determine();
  void Cancel();
};

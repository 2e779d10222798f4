#pragma once
// The leaderboard nickname, with the player's id and a link that copies it.
#include "presentation/PopUpView.h"

namespace wf {
class InputField;
class Text;
}  // namespace wf

class NameChange : public PopUpView {
 public:
  static constexpr int kEmptyNameRemind = 23;

  wf::Text* title = nullptr;
  wf::Text* bt = nullptr;
  wf::Text* gamerIDTx = nullptr;
  wf::InputField* inputField = nullptr;

  void Init(const ViewArgs& args) override;
  void DrawText() override;
  // An empty name is refused with a toast and the screen stays.
  void SetNickname();
  void CopyId();
};

#pragma once
// The reward-code screen: the player types a code, the server judges it and answers with gems
// or the permanent ad-free flag, and the game confirms the grant. A mask covers the screen
// from the request to the answer. Opened from the settings screen.
#include <string>

#include "presentation/PopUpView.h"

namespace wf {
class GameObject;
class InputField;
class Text;
}  // namespace wf

class RewardCode : public PopUpView {
 public:
  static constexpr int kEmptyCodeRemind = 6;
  static constexpr const char* kCopyLinkColor = "<#40A0FF><u>";

  wf::InputField* inputField = nullptr;
  // The redeem button's caption.
  wf::Text* bt = nullptr;
  wf::Text* title = nullptr;
  wf::Text* gamerIDTx = nullptr;
  // The input's hint while it is empty.
  wf::Text* placeholder = nullptr;
  wf::GameObject* mask = nullptr;

  void OnCreate() override;
  void Init(const ViewArgs& args) override;
  void DrawText() override;

  void CopyId();
  void GetRewardByCode();

  // The answer to a redemption: grants the reward and confirms it, or shows the refusal. The
  // mask goes in every case.
  void OnRewardAnswer(bool success, const std::string& text, const std::string& code, const std::string& userId);

  // The code as sent: white space trimmed from both ends.
  static std::string Trim(const std::string& text);
};

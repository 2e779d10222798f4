#pragma once
// The local advertising network's rewarded video: a full-screen card with a countdown and a
// close button over everything else. The reward arrives when the countdown ends; the close
// button is there from the start, and closing earlier skips the reward.
#include <functional>

#include "platform/scene/Component.h"

namespace wf {
class Text;
}

class RewardVideoScreen : public wf::Component {
 public:
  wf::Text* countdown = nullptr;
  float remaining = 0.0f;

  // Shows a screen on the toast layer. Without an interface the video counts as closed at once.
  static void Play(float seconds, std::function<void()> completed, std::function<void()> closed);

  void Update() override;
  void Close();

 private:
  void ShowRemaining();

  std::function<void()> completed;
  std::function<void()> closed;
  bool done = false;
};

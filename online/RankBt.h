#pragma once
// The main menu's leaderboard button, offered only once the player has won a run: each time its
// holder is enabled (the menu opening, its buttons growing in) it follows the profile.
#include "platform/scene/Component.h"

namespace wf {
class GameObject;
}

class RankBt : public wf::Component {
 public:
  // The leaderboard button; it sits under the holder, which stays active while it hides.
  wf::GameObject* rankBt = nullptr;

  // Puts the component on holder for button.
  static void Attach(wf::GameObject* holder, wf::GameObject* button);
  // Whether the current profile holds the won-run achievement.
  static bool Offered();

  void OnEnable() override;
};

#pragma once
// A button paid for by a rewarded advert: gems on the main menu (once per server-timed
// cool-down), the endless mode after a won run, and extra gems on the game-over screen. Its
// reward comes at once, with no advert, for an ad-free profile or once the day's advert quest
// is done.
#include <cstdint>
#include <functional>

#include "platform/scene/Component.h"

namespace wf {
class Button;
class GameObject;
}  // namespace wf

class AD_Button : public wf::Component {
 public:
  enum class ADType : int { GameMenu = 0, StartEndLessClg = 1, TripleGem = 2 };

  // The server time that must pass between two main-menu rewards, in the server's unit.
  static constexpr std::int64_t kMenuCoolDown = 1859999;
  static constexpr int kMenuGems = 1000;

  ADType aDType = ADType::GameMenu;
  // Shown or hidden as the button's availability.
  wf::GameObject* adButton = nullptr;

  void OnEnable() override;

  // Makes holder an advert button of this type: button's clicks watch the advert, and button
  // is the adButton shown or hidden (the caption of the gem buttons says what they give).
  static void Attach(wf::GameObject* holder, wf::Button* button, int aDType);

  void WatchAD_GameMenu();
  void WatchAD_StartEndlessClg();
  void WatchAD_GetTripleGem();
  // The one way to a rewarded advert.
  static void WatchAD(std::function<void()> action);

  // Asks the server time and shows the main-menu button when the cool-down has passed.
  void SetADBt();
  // The stored "adTime", 0 when absent or not a number.
  static std::int64_t StoredAdTime();

 private:
  void GameMenuReward();
  void EndlessReward();
  void TripleGemReward();
  static void CountAdvert();
};

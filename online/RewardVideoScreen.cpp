/*
 * Runs a countdown standing in for a video and reports its end through two callbacks. Play builds
 * the screen and hands it the callbacks, Update counts down and calls completed once, and Close
 * destroys the screen and calls closed.
 */
#include "online/RewardVideoScreen.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "online/OnlineTemplates.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"

void RewardVideoScreen::Play(float seconds, std::function<void()> completed, std::function<void()> closed) {
  UIManager* ui = GameManager::instance != nullptr ? GameManager::instance->uIManager : nullptr;
  wf::GameObject* object = ui != nullptr && ui->remindParent != nullptr
                               ? wf::TemplateRegistry::Instance().Build(OnlineTemplates::kRewardVideo, ui->remindParent)
                               : nullptr;
  RewardVideoScreen* screen = object != nullptr ? object->GetComponent<RewardVideoScreen>() : nullptr;
  if (screen == nullptr) {
    wf::Log::Warning("No screen to show the rewarded video on");
    // Only closed is called here, so the caller can go on but no reward is given.
    if (closed) closed();
    return;
  }
  object->SetAsLastSibling();
  screen->completed = std::move(completed);
  screen->closed = std::move(closed);
  screen->remaining = seconds;
  screen->ShowRemaining();
}

void RewardVideoScreen::Update() {
  if (done) return;
  // The video runs in real time, whatever the board's speed.
  remaining -= wf::Time::UnscaledDeltaTime();
  if (remaining <= 0.0f) {
    remaining = 0.0f;
    // Set before the redraw, so the label shows the tick rather than 0, and it keeps later frames
    // from calling completed again.
    done = true;
    ShowRemaining();
    if (completed) completed();
    return;
  }
  ShowRemaining();
}

void RewardVideoScreen::ShowRemaining() {
  if (countdown == nullptr) return;
  // Rounded up, so 4.2 seconds left shows 5 and the last fraction of a second still shows 1.
  countdown->SetText(done ? "✓" : std::to_string(static_cast<int>(std::ceil(remaining))));
}

void RewardVideoScreen::Close() {
  // Moved into a local first: the callback then runs after the screen has been given up for
  // destruction without touching its members. Clearing completed means an early close can no
  // longer bring the reward.
  const std::function<void()> whenClosed = std::move(closed);
  completed = nullptr;
  closed = nullptr;
  wf::GameObject::Destroy(GetGameObject());
  if (whenClosed) whenClosed();
}

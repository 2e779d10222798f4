/*
 * Shows or hides a button by whether the profile holds an achievement, looked up afresh whenever
 * the component is enabled.
 */
#include "online/RankBt.h"

#include <algorithm>
#include <vector>

#include "core/GameManager.h"
#include "online/AchievementManager.h"
#include "platform/scene/GameObject.h"

void RankBt::Attach(wf::GameObject* holder, wf::GameObject* button) {
  // Added while the holder is inactive, so that the first OnEnable already sees the button.
  const bool active = holder->IsActiveSelf();
  holder->SetActive(false);
  holder->AddComponent<RankBt>()->rankBt = button;
  holder->SetActive(active);
}

// Without a game manager there is no profile to ask, so the button stays hidden.
bool RankBt::Offered() {
  if (GameManager::instance == nullptr) return false;
  const std::vector<int>& held = GameManager::instance->playerData.achievements;
  return std::find(held.begin(), held.end(), static_cast<int>(AchievementManager::AchiType::ClearTheGame)) != held.end();
}

void RankBt::OnEnable() {
  if (rankBt != nullptr) rankBt->SetActive(Offered());
}

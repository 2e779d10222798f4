#include "online/RewardAdInteractionListener.h"

void RewardAdInteractionListener::OnAdClose() {
  AdNetScript* script = adNetScript.Get();
  if (script == nullptr || !script->rewardAd) return;
  script->rewardAd->Dispose();
  script->rewardAd.reset();
}

void RewardAdInteractionListener::OnRewardArrived(bool isRewardValid, int, const std::string&) {
  AdNetScript* script = adNetScript.Get();
  if (script == nullptr || !isRewardValid || !script->onAdComplete) return;
  // A copy: the reward may start the next load, which replaces the pending action.
  const std::function<void()> reward = script->onAdComplete;
  reward();
}

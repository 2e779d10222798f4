/*
 * Ends a video load either way by clearing the script's loadLock; a loaded ad is also stored and
 * shown at once.
 */
#include "online/RewardVideoAdListener.h"

#include "platform/services/Log.h"

void RewardVideoAdListener::OnError(int code, const std::string& message) {
  wf::Log::Info("Rewarded video did not load (" + std::to_string(code) + "): " + message);
  if (AdNetScript* script = adNetScript.Get()) script->loadLock = false;
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<wf::RewardVideoAd> ad) {
  AdNetScript* script = adNetScript.Get();
  if (script == nullptr) return;
  // Stored before ShowRewardAd, which is given no ad as an argument.
  script->rewardAd = std::move(ad);
  script->loadLock = false;
  script->ShowRewardAd();
}

/*
 * Logs each reward callback, valid or not, then runs the script's pending action for a valid one.
 */
#include "online/RewardAgainAdInteractionListener.h"

#include "platform/services/Log.h"

void RewardAgainAdInteractionListener::OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) {
  wf::Log::Info("Play-again reward: valid " + std::string(isRewardValid ? "true" : "false") + ", type " +
                std::to_string(rewardType) + ", extra " + extraInfo);
  AdNetScript* script = adNetScript.Get();
  if (script == nullptr || !isRewardValid || !script->onAdComplete) return;
  // Copied first, so the action stays alive if running it replaces onAdComplete.
  const std::function<void()> reward = script->onAdComplete;
  reward();
}

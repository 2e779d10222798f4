/*
 * Passes two callbacks of the SDK on to an AdNetScript: closing disposes of its ad, and a valid
 * reward runs its pending action.
 */
#pragma once
// The interaction listener of a shown rewarded video.
#include "online/AdNetScript.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/AdSdk.h"

class RewardAdInteractionListener : public wf::RewardAdInteractionListener {
 public:
  // The script is kept as an ObjectRef because the SDK may call back after it is gone.
  explicit RewardAdInteractionListener(AdNetScript* script) : adNetScript(script) {}

  void OnAdClose() override;
  void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override;

  wf::ObjectRef<AdNetScript> adNetScript;
};

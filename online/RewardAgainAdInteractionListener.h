#pragma once
// The interaction listener of the play-again video: a valid reward there grants the same
// reward once more.
#include "online/AdNetScript.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/AdSdk.h"

class RewardAgainAdInteractionListener : public wf::RewardAdInteractionListener {
 public:
  explicit RewardAgainAdInteractionListener(AdNetScript* script) : adNetScript(script) {}

  void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) override;

  wf::ObjectRef<AdNetScript> adNetScript;
};

/*
 * Carries the two outcomes of a load, an error or a loaded ad, back to the AdNetScript that asked
 * for it.
 */
#pragma once
// The load listener handed to the advertising SDK.
#include "online/AdNetScript.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/AdSdk.h"

class RewardVideoAdListener : public wf::RewardVideoAdListener {
 public:
  explicit RewardVideoAdListener(AdNetScript* script) : adNetScript(script) {}

  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<wf::RewardVideoAd> ad) override;

  // Checked for null in each callback.
  wf::ObjectRef<AdNetScript> adNetScript;
};

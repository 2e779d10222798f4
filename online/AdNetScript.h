#pragma once
// The advert component: starts the advertising SDK, loads a rewarded video on request, shows
// it and runs the pending reward when the network reports a valid reward. Without another SDK
// it uses the local one, whose video is a screen with a countdown and a close button.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/AdSdk.h"

class AdNetScript : public wf::Component {
 public:
  // The first started; nullptr when none is.
  static inline AdNetScript* Instance = nullptr;

  bool initSuccess = false;
  std::shared_ptr<wf::RewardVideoAd> rewardAd;
  // The pending reward; kept after it runs until the next load replaces it.
  std::function<void()> onAdComplete;
  // A load is under way.
  bool loadLock = false;

  std::shared_ptr<wf::AdSdk> sdk;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void LoadRewardAd(std::function<void()> rewardFunc);
  void ShowRewardAd();
  void SdkInitCallback(bool success, const std::string& message);

  static wf::AdConfiguration BuildSdkConfiguration();
  static wf::AdPrivacyConfiguration GetPrivacyConfiguration();
  static wf::AdSlot BuildRewardAdlost();
};

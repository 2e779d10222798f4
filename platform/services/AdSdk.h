#pragma once
// What the game asks of a rewarded-video advertising network. Loads and interactions answer
// through listener objects, from Poll or from the video's own screen, always on the main
// thread.
#include <functional>
#include <memory>
#include <string>

namespace wf {

struct AdPrivacyConfiguration {
  bool canUsePhoneState = true;
  bool canUseWriteExternal = true;
  bool canUseWifiState = true;
  bool canUseLocation = true;
  bool canUseAndroidId = true;
  bool canReadAppList = false;
  // Mediation.
  bool limitPersonalAds = false;
  bool programmaticRecommend = true;
};

struct AdConfiguration {
  std::string appId;
  std::string appName;
  bool useMediation = true;
  bool debug = false;
  int themeStatus = 0;
  bool supportMultiProcess = false;
  AdPrivacyConfiguration privacy;
};

struct AdSlot {
  std::string codeId;
  bool horizontal = true;
  bool mutedMediation = true;
};

class RewardAdInteractionListener {
 public:
  virtual ~RewardAdInteractionListener() = default;
  virtual void OnAdShow() {}
  virtual void OnAdVideoBarClick() {}
  virtual void OnAdClose() {}
  virtual void OnVideoComplete() {}
  virtual void OnVideoSkip() {}
  virtual void OnVideoError() {}
  virtual void OnRewardArrived(bool isRewardValid, int rewardType, const std::string& extraInfo) = 0;
};

class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual void SetInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
  // The listener of the play-again video the network may offer after the first.
  virtual void SetAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> listener) = 0;
  virtual void Show() = 0;
  virtual void Dispose() = 0;
};

class RewardVideoAdListener {
 public:
  virtual ~RewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() {}
  virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd>) {}
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;
  virtual void Init(const AdConfiguration& configuration) = 0;
  // done(success, message) from a later Poll.
  virtual void Start(std::function<void(bool success, const std::string& message)> done) = 0;
  virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) = 0;
  virtual void Poll() = 0;
};

}  // namespace wf

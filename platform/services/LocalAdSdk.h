#pragma once
// The advertising network on this machine: a load answers on the next poll with a stand-in
// video, which the host shows as a screen with a countdown and a close button. The reward
// arrives when the countdown ends; closing earlier skips it. Settings reach the failure paths:
// adLoad "error" makes every load fail, adReward "invalid" makes rewards arrive not valid, and
// adSeconds sets the countdown (5 by default). Start fails without an application id
// (setting adAppId).
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdSdk.h"

namespace wf {

class LocalAdSdk : public AdSdk {
 public:
  // Shows the stand-in video's screen: completed when its countdown ends, closed when the
  // player closes it (before or after the end).
  using VideoScreen =
      std::function<void(float seconds, std::function<void()> completed, std::function<void()> closed)>;

  explicit LocalAdSdk(VideoScreen screen);

  void Init(const AdConfiguration& configuration) override;
  void Start(std::function<void(bool success, const std::string& message)> done) override;
  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) override;
  void Poll() override;

  const AdConfiguration& Configuration() const { return configuration; }
  const AdSlot& LastSlot() const { return lastSlot; }

 private:
  class Video;

  VideoScreen screen;
  AdConfiguration configuration;
  AdSlot lastSlot;
  bool initialised = false;
  std::deque<std::function<void()>> pending;
};

}  // namespace wf

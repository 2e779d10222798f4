/*
 * Answers advert requests inside the process: Start and LoadRewardVideoAd queue tasks, and Poll
 * runs them, which calls the listeners. A loaded Video passes its countdown and two callbacks to
 * the VideoScreen and reports to its listener what the screen calls back.
 */
#include "platform/services/LocalAdSdk.h"

#include <charconv>
#include <system_error>

#include "platform/services/Settings.h"

namespace wf {

// One showing of an advert. It must be owned by a shared_ptr, or the weak pointer taken in Show is
// empty and the screen's callbacks do nothing.
class LocalAdSdk::Video : public RewardVideoAd, public std::enable_shared_from_this<Video> {
 public:
  explicit Video(VideoScreen screen_) : screen(std::move(screen_)) {}

  void SetInteractionListener(std::shared_ptr<RewardAdInteractionListener> value) override { listener = std::move(value); }
  void SetAgainInteractionListener(std::shared_ptr<RewardAdInteractionListener> value) override {
    again = std::move(value);
  }

  void Show() override {
    if (disposed || shown || !screen) return;
    // Set before the listener runs, so a Show from inside OnAdShow returns at once.
    shown = true;
    if (listener) listener->OnAdShow();
    // Weak, so a screen holding the callbacks does not keep the video alive. Whoever wants the
    // reward must hold the video until then.
    const std::weak_ptr<Video> self = weak_from_this();
    screen(Seconds(),
           [self] {
             if (auto video = self.lock()) video->Completed();
           },
           [self] {
             if (auto video = self.lock()) video->Closed();
           });
  }

  void Dispose() override {
    disposed = true;
    // Without a listener, a later Completed or Closed reports nothing.
    listener.reset();
    again.reset();
  }

 private:
  static float Seconds() {
    const std::string text = Settings::GetString(Settings::kAdSeconds, "5");
    float seconds = 5.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number from 0 to 60: "5s" stops short of the end and gives 5. The
    // negated comparison also turns away NaN.
    if (ec != std::errc() || end != text.data() + text.size() || !(seconds >= 0.0f) || seconds > 60.0f) return 5.0f;
    return seconds;
  }

  void Completed() {
    // Set before the callbacks, so that a close made during the reward is not reported as a skip.
    completed = true;
    // Hold the listener: the reward may close the screen and dispose this video.
    const std::shared_ptr<RewardAdInteractionListener> first = listener;
    if (!first) return;
    first->OnVideoComplete();
    first->OnRewardArrived(Settings::GetString(Settings::kAdReward, "valid") != "invalid", 0, "");
  }

  void Closed() {
    const std::shared_ptr<RewardAdInteractionListener> first = listener;
    if (!first) return;
    if (!completed) first->OnVideoSkip();
    first->OnAdClose();
  }

  VideoScreen screen;
  std::shared_ptr<RewardAdInteractionListener> listener;
  std::shared_ptr<RewardAdInteractionListener> again;
  bool shown = false;
  bool completed = false;
  bool disposed = false;
};

LocalAdSdk::LocalAdSdk(VideoScreen screen_) : screen(std::move(screen_)) {}

void LocalAdSdk::Init(const AdConfiguration& configuration_) {
  configuration = configuration_;
  initialised = true;
}

void LocalAdSdk::Start(std::function<void(bool success, const std::string& message)> done) {
  // Decided now rather than in the task: an Init between this call and the poll does not change
  // the answer.
  const bool ok = initialised && !configuration.appId.empty();
  pending.push_back([done, ok] {
    if (done) done(ok, ok ? "started" : "no application id");
  });
}

void LocalAdSdk::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) {
  lastSlot = slot;
  const bool fail = Settings::GetString(Settings::kAdLoad, "ok") == "error";
  pending.push_back([this, listener, fail] {
    if (!listener) return;
    if (fail) {
      listener->OnError(40001, "no advert to show");
      return;
    }
    // Each load makes its own video, since one can be shown only once. Both OnRewardVideoCached
    // overloads are called, so a listener may override either.
    auto video = std::make_shared<Video>(screen);
    listener->OnRewardVideoAdLoad(video);
    listener->OnRewardVideoCached();
    listener->OnRewardVideoCached(video);
  });
}

void LocalAdSdk::Poll() {
  // Tasks queued by a callback land in the emptied member and wait for the next Poll, and the
  // loop's own deque does not change under it.
  std::deque<std::function<void()>> due;
  due.swap(pending);
  for (auto& task : due) task();
}

}  // namespace wf

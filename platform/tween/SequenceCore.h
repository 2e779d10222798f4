#pragma once
// The timeline of a Sequence: tweens and callbacks placed at times, kept sorted by time (ties in
// the order added). Owns its tweens. A step is walked loop by loop, and within a loop from one
// item start or end to the next, so every item sees each instant in order.
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace wf {

class SequenceCore final : public TweenCore {
 public:
  void GotoTime(double newPosition, bool silent) override;
  bool Animates(const void* target) const override;
  bool AnimatesAnyOf(const std::unordered_set<const void*>& targets) const override;
  bool Contains(const TweenCore* other) const override;

  // Places a tween (which must have no parent) or a callback at atTime; extends the duration.
  void AddTween(double atTime, std::shared_ptr<TweenCore> tween);
  void AddCallback(double atTime, Callback callback);
  void AddInterval(double seconds) { duration += seconds; }
  double LastStart() const { return lastStart_; }
  bool HasStarted() const { return reached || position > 0.0; }

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenCore> tween;
    Callback callback;
    double End() const { return tween ? start + tween->FullDuration() : start; }
  };

  void Insert(Item item);
  bool IsForwardLoop(long long loop) const { return !(loopType == LoopType::Yoyo && loop % 2 == 1); }
  long long LoopBefore(double u) const;
  // Moves newPosition onto an item time or the end within kTimeEpsilon ahead of it.
  double Snap(double oldU, double newU) const;
  void WalkForward(double fromU, double toU, bool first, bool silent);
  void WalkBackward(double fromU, double toU, bool silent);
  // Timeline times within one loop, in [0, duration].
  void RenderForward(double from, double to, bool includeStart, bool silent);
  void RenderBackward(double from, double to, bool silent);
  void ReachForward(double previous, double x, bool silent);
  void ReachBackward(double previous, double x, bool silent);

  std::vector<Item> items_;
  double lastStart_ = 0.0;
};

}  // namespace wf

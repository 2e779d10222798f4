#pragma once
#include <unordered_set>
// The shared state and timing of one tween or sequence. Time is kept as a position on the
// tween's own span [0, delay + duration * loops] in double precision, so that fixed frame steps
// add up to exact item times. Handles, the manager and parent sequences all drive a tween by
// moving its position with GotoTime; a backward move (a yoyo sequence, a restarting loop)
// rewinds values.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

namespace wf {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  using Callback = std::shared_ptr<const std::function<void()>>;

  // Positions this close below an item's time or the end count as reaching it, so that float
  // frame steps such as 0.1 reach a time such as 0.3 on the third step.
  static constexpr double kTimeEpsilon = 1e-6;

  virtual ~TweenCore() = default;

  // Moves to newPosition on the span and applies the values there. silent suppresses every
  // callback (used to rewind restarting loops). Callers hold a strong reference to the root.
  virtual void GotoTime(double newPosition, bool silent) = 0;
  // Whether this tween or anything inside it has target as its target.
  virtual bool Animates(const void* target) const { return target != nullptr && target == this->target; }
  // The same question for many targets at once.
  virtual bool AnimatesAnyOf(const std::unordered_set<const void*>& targets) const {
    return target != nullptr && targets.contains(target);
  }
  // Whether other, or anything inside it, is this tween or contains it.
  virtual bool Contains(const TweenCore* other) const { return other == this; }

  // Infinite when the tween loops forever.
  double FullDuration() const;
  bool IsInfinite() const { return loops < 0; }
  bool IsComplete() const { return !IsInfinite() && reached && position >= FullDuration(); }
  TweenCore* Root();
  const TweenCore* Root() const;
  // True once a callback has killed the outermost tween: the step under way must stop touching
  // anything. A completion asked for by a callback lets the step finish first (see Finish).
  bool ShouldStop() const;
  // Index of the loop holding a position on the span after the delay.
  long long LoopAt(double u) const;
  void FireUpdate(bool silent) const { Fire(onUpdate, silent); }
  void FireComplete(bool silent) const { Fire(onComplete, silent); }
  void Fire(const Callback& callback, bool silent) const;
  static Callback MakeCallback(std::function<void()> fn);

  const void* target = nullptr;
  double duration = 0.0;
  double delay = 0.0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool ignoreTimeScale = false;
  Callback onUpdate;
  Callback onComplete;

  // Non-owning: the parent owns this tween.
  TweenCore* parent = nullptr;
  double position = 0.0;
  // True once the position has passed the delay at least once: start values are read.
  bool reached = false;
  bool killed = false;
  // The root is inside GotoTime; a completion asked for meanwhile waits for it to return.
  bool busy = false;
  bool completeRequested = false;
};

}  // namespace wf

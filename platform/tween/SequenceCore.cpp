/*
 * Plays a sorted list of tweens and callbacks by moving a position over a timeline that may
 * repeat. GotoTime takes the delay off the position, the Walk methods cut the step into loops, the
 * Render methods cut each loop at item starts and ends, and the Reach methods bring the items to
 * each cut. Callbacks and setters may end the sequence in the middle of a step, so ShouldStop is
 * checked after each item and the rest of the step is dropped when it returns true.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wf {

void SequenceCore::Insert(Item item) {
  // upper_bound lands behind items with an equal start, which keeps ties in the order they were
  // added.
  const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                   [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

void SequenceCore::AddTween(double atTime, std::shared_ptr<TweenCore> tween) {
  // An endless tween would hold the sequence forever.
  if (tween->IsInfinite()) tween->loops = 1;
  // The item list holds the shared pointer and the child only a plain pointer back, so the two do
  // not keep each other alive.
  tween->parent = this;
  lastStart_ = atTime;
  // Read after an endless loop count has been cut to 1, so the sequence gets a finite length.
  duration = std::max(duration, atTime + tween->FullDuration());
  Insert(Item{atTime, std::move(tween), nullptr});
}

void SequenceCore::AddCallback(double atTime, Callback callback) {
  lastStart_ = atTime;
  duration = std::max(duration, atTime);
  Insert(Item{atTime, nullptr, std::move(callback)});
}

bool SequenceCore::Animates(const void* target) const {
  if (TweenCore::Animates(target)) return true;
  return std::any_of(items_.begin(), items_.end(),
                     [target](const Item& item) { return item.tween && item.tween->Animates(target); });
}

bool SequenceCore::AnimatesAnyOf(const std::unordered_set<const void*>& targets) const {
  if (TweenCore::AnimatesAnyOf(targets)) return true;
  return std::any_of(items_.begin(), items_.end(),
                     [&targets](const Item& item) { return item.tween && item.tween->AnimatesAnyOf(targets); });
}

bool SequenceCore::Contains(const TweenCore* other) const {
  if (other == this) return true;
  return std::any_of(items_.begin(), items_.end(),
                     [other](const Item& item) { return item.tween && item.tween->Contains(other); });
}

// A time on a loop boundary belongs to the loop that ends there, as a backward walk needs: with
// duration 2, u = 4 gives ceil(2) - 1 = loop 1 at local time 2, while u = 4.1 gives loop 2.
long long SequenceCore::LoopBefore(double u) const {
  if (duration <= 0.0 || u <= 0.0) return 0;
  auto loop = static_cast<long long>(std::ceil(u / duration)) - 1;
  if (loop < 0) loop = 0;
  if (!IsInfinite() && loop > loops - 1) loop = loops - 1;
  return loop;
}

double SequenceCore::Snap(double oldU, double newU) const {
  if (newU <= oldU) return newU;
  const long long loop = LoopAt(newU);
  const double local = newU - static_cast<double>(loop) * duration;
  const bool forward = IsForwardLoop(loop);
  const double x = forward ? local : duration - local;
  // Starts above the tolerance, which stands for no edge found.
  double best = kTimeEpsilon + 1.0;
  auto consider = [&](double t) {
    const double ahead = forward ? t - x : x - t;
    if (ahead > 0.0 && ahead <= kTimeEpsilon && ahead < best) best = ahead;
  };
  consider(0.0);
  consider(duration);
  for (const Item& item : items_) {
    consider(item.start);
    consider(item.End());
  }
  return best <= kTimeEpsilon ? newU + best : newU;
}

void SequenceCore::GotoTime(double newPosition, bool silent) {
  // Repeating a timeline of no length would never get anywhere, so it is cut to one pass, which
  // can complete.
  if (!reached && IsInfinite() && duration <= 0.0) loops = 1;
  const double full = FullDuration();
  newPosition = std::max(newPosition, 0.0);
  if (!IsInfinite() && newPosition >= full - kTimeEpsilon) newPosition = full;
  // During the initial delay only the position moves; no item is touched and no callback runs.
  if (newPosition < delay && !reached) {
    position = newPosition;
    return;
  }
  // The -1 lets a sequence whose full length is 0 pass the old < full test at the end, so it
  // completes on its first step.
  const double old = reached ? position : -1.0;
  const bool first = !reached;
  reached = true;
  const double fromU = first ? 0.0 : std::max(position - delay, 0.0);
  double toU = std::max(newPosition - delay, 0.0);
  if (toU > fromU) {
    toU = Snap(fromU, toU);
    // The position follows the snapped time, so the next step starts from that edge and does not
    // handle it twice.
    newPosition = std::min(delay + toU, full);
  }
  position = newPosition;
  // Equal times go forward as well: a first step to time 0 still has to run the callbacks there
  // and start the tweens.
  if (toU >= fromU) {
    WalkForward(fromU, toU, first, silent);
  } else {
    WalkBackward(fromU, toU, silent);
  }
  if (ShouldStop()) return;
  FireUpdate(silent);
  if (ShouldStop()) return;
  if (!IsInfinite() && newPosition >= full && old < full) FireComplete(silent);
}

// With duration 2 and at least 3 restarting loops, a step from 1.5 to 4.5 renders 1.5 to 2, then 0
// to 2, then 0 to 0.5, with a rewind before each new loop.
void SequenceCore::WalkForward(double fromU, double toU, bool first, bool silent) {
  long long loop = LoopAt(fromU);
  double local = fromU - static_cast<double>(loop) * duration;
  const long long lastLoop = LoopAt(toU);
  bool includeStart = first;
  for (;;) {
    const double end = loop == lastLoop ? toU - static_cast<double>(lastLoop) * duration : duration;
    if (IsForwardLoop(loop)) {
      RenderForward(local, end, includeStart, silent);
    } else {
      RenderBackward(duration - local, duration - end, silent);
    }
    if (ShouldStop() || loop >= lastLoop) return;
    ++loop;
    local = 0.0;
    // A yoyo turns round without a jump; a restart rewinds everything, quietly, and then
    // replays the callbacks at time 0.
    includeStart = loopType == LoopType::Restart;
    if (includeStart) RenderBackward(duration, 0.0, true);
  }
}

void SequenceCore::WalkBackward(double fromU, double toU, bool silent) {
  long long loop = LoopBefore(fromU);
  double local = fromU - static_cast<double>(loop) * duration;
  const long long lastLoop = LoopBefore(toU);
  for (;;) {
    const double end = loop == lastLoop ? toU - static_cast<double>(lastLoop) * duration : 0.0;
    if (IsForwardLoop(loop)) {
      RenderBackward(local, end, silent);
    } else {
      RenderForward(duration - local, duration - end, false, silent);
    }
    if (ShouldStop() || loop <= lastLoop) return;
    --loop;
    local = duration;
    // Before an earlier restarting loop can be played back, its tweens are put silently at their
    // end state, as the later loop left them at its start.
    if (loopType == LoopType::Restart) RenderForward(0.0, duration, false, true);
  }
}

void SequenceCore::RenderForward(double from, double to, bool includeStart, bool silent) {
  if (includeStart) {
    // Callbacks at the very start run before any tween there reads its start value.
    for (const Item& item : items_) {
      if (item.start > from) break;
      if (!item.tween && item.start == from) Fire(item.callback, silent);
      if (ShouldStop()) return;
    }
  }
  // Each round goes to the nearest item start or end beyond previous, or to the target when none
  // is left: with edges at 1 and 1.5, a step from 0.8 to 2 stops at 1, 1.5 and 2.
  double previous = from;
  for (;;) {
    double x = to;
    for (const Item& item : items_) {
      if (item.start > previous && item.start < x) x = item.start;
      const double end = item.End();
      if (end > previous && end < x) x = end;
    }
    ReachForward(previous, x, silent);
    if (ShouldStop() || x >= to) return;
    previous = x;
  }
}

void SequenceCore::RenderBackward(double from, double to, bool silent) {
  double previous = from;
  for (;;) {
    double x = to;
    for (const Item& item : items_) {
      if (item.start < previous && item.start > x) x = item.start;
      const double end = item.End();
      if (end < previous && end > x) x = end;
    }
    ReachBackward(previous, x, silent);
    if (ShouldStop() || x <= to) return;
    previous = x;
  }
}

void SequenceCore::ReachForward(double previous, double x, bool silent) {
  // items_ does not change once the sequence plays, so indexing stays valid across callbacks.
  for (const Item& item : items_) {
    if (item.start > x) break;
    if (item.tween) {
      TweenCore& tween = *item.tween;
      const double span = tween.FullDuration();
      double target = std::min(x - item.start, span);
      // Rounding in x - item.start could leave the tween just short of its end and put off its
      // completion to a later step.
      if (span - target <= kTimeEpsilon) target = span;
      // A tween not yet reached gets the call even at target 0, so one without a delay reads its
      // start value right at its start.
      if (!tween.reached || target != tween.position) tween.GotoTime(target, silent);
    } else if (item.start > previous) {
      // Going forward covers (previous, x], so a callback on a cut runs in the round that arrives
      // there and not again in the next. ReachBackward covers [x, previous) for the same reason.
      Fire(item.callback, silent);
    }
    if (ShouldStop()) return;
  }
}

void SequenceCore::ReachBackward(double previous, double x, bool silent) {
  // Undoes the items last to first, so where two tweens drive the same value the earlier one has
  // the final word.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    const Item& item = *it;
    if (item.tween) {
      TweenCore& tween = *item.tween;
      if (!tween.reached) continue;
      // For a tween at 1 with a full length of 2, x = 2.5 gives 1.5, and x = 0.5 is clamped to 0,
      // its start.
      const double target = std::clamp(x - item.start, 0.0, tween.FullDuration());
      if (target < tween.position) tween.GotoTime(target, silent);
    } else if (item.start < previous && item.start >= x) {
      Fire(item.callback, silent);
    }
    if (ShouldStop()) return;
  }
}

}  // namespace wf

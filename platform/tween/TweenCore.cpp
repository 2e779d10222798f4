/*
 * Does the timing arithmetic and callback firing that tweens and sequences share. Root climbs the
 * parent links, and ShouldStop asks that outermost tween, so killing it halts the tweens nested
 * inside.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace wf {

double TweenCore::FullDuration() const {
  if (IsInfinite()) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

TweenCore* TweenCore::Root() {
  TweenCore* node = this;
  while (node->parent) node = node->parent;
  return node;
}

const TweenCore* TweenCore::Root() const {
  const TweenCore* node = this;
  while (node->parent) node = node->parent;
  return node;
}

bool TweenCore::ShouldStop() const {
  const TweenCore* root = Root();
  return root->killed;
}

long long TweenCore::LoopAt(double u) const {
  if (duration <= 0.0) return 0;
  auto loop = static_cast<long long>(std::floor(u / duration));
  if (loop < 0) loop = 0;
  // The end position belongs to the last loop: with duration 2 and loops 3, u = 6 gives 3 and is
  // cut to 2, not a fourth pass.
  if (!IsInfinite() && loop > loops - 1) loop = loops - 1;
  return loop;
}

void TweenCore::Fire(const Callback& callback, bool silent) const {
  if (silent || !callback) return;
  // Held by copy: the callback may replace itself through a handle while it runs.
  const Callback keep = callback;
  (*keep)();
}

TweenCore::Callback TweenCore::MakeCallback(std::function<void()> fn) {
  if (!fn) return nullptr;
  return std::make_shared<const std::function<void()>>(std::move(fn));
}

}  // namespace wf

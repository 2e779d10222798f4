/*
 * Turns a position into eased loop progress, applies it, then fires the callbacks, stopping once
 * one has killed the root.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

namespace wf {

void Tweener::GotoTime(double newPosition, bool silent) {
  const double full = FullDuration();
  newPosition = std::max(newPosition, 0.0);
  if (!IsInfinite() && newPosition >= full - kTimeEpsilon) newPosition = full;
  // -1 stands for not started, so a tween of zero length still sees old < full (-1 < 0) and
  // completes.
  const double old = reached ? position : -1.0;
  position = newPosition;
  if (newPosition < delay) {
    // Only a rewinding sequence moves a started tween back into its delay.
    if (reached) Apply(0.0f);
    return;
  }
  if (!reached) {
    Begin();
    reached = true;
    if (ShouldStop()) return;
  }
  const double u = newPosition - delay;
  double progress = 1.0;
  long long loop = 0;
  if (duration > 0.0) {
    loop = LoopAt(u);
    progress = std::clamp((u - static_cast<double>(loop) * duration) / duration, 0.0, 1.0);
  }
  // With duration 1 and loops 2, u = 2 is loop 1 at progress 1, flipped to 0, the start value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
  Apply(EaseValue(ease, static_cast<float>(progress)));
  FireUpdate(silent);
  if (ShouldStop()) return;
  if (!IsInfinite() && newPosition >= full && old < full) FireComplete(silent);
}

}  // namespace wf

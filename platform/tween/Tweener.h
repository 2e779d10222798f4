#pragma once
// A tween of one value (number, vector, colour, path or jump): maps its position to loop
// progress, eases it and hands it to Apply.
#include "platform/tween/TweenCore.h"

namespace wf {

class Tweener : public TweenCore {
 public:
  void GotoTime(double newPosition, bool silent) override;

 protected:
  // Reads the start value; called once, when the delay has passed for the first time.
  virtual void Begin() = 0;
  // easedProgress is 0 at the start value and exactly 1 at the end value.
  virtual void Apply(float easedProgress) = 0;
};

}  // namespace wf

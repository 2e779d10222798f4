#pragma once
// A straight move with hops: the base point goes from the start to the end value, and on top of
// it each hop is a parabola along +y that peaks at the hop height halfway through the hop.
#include <functional>

#include "platform/math/Vec.h"
#include "platform/tween/Tweener.h"

namespace wf {

class JumpTween final : public Tweener {
 public:
  JumpTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float jumpHeight,
            int jumpCount);

  // The offset along +y at progress p of a move of jumpCount hops, each jumpHeight high.
  static float HopOffset(float p, float jumpHeight, int jumpCount);

 protected:
  void Begin() override;
  void Apply(float easedProgress) override;

 private:
  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  Vec3 start_;
  Vec3 end_;
  float jumpHeight_;
  int jumpCount_;
};

}  // namespace wf

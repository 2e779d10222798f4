/*
 * Adds a hop offset in y to a straight interpolation, both driven by the same eased progress, so
 * an ease that slows the move slows its hops too. Begin has to run before Apply, as it captures
 * the start value.
 */
#include "platform/tween/JumpTween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wf {

JumpTween::JumpTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float jumpHeight,
                     int jumpCount)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(endValue),
      jumpHeight_(jumpHeight),
      jumpCount_(std::max(jumpCount, 1)) {}

float JumpTween::HopOffset(float p, float jumpHeight, int jumpCount) {
  const float hops = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(std::max(jumpCount, 1));
  // For 2 hops, p = 0.25 gives hops = 0.5 and u = 0.5, the full height; at whole hops u is 0 and
  // so is the offset.
  const float u = hops - std::floor(hops);
  return jumpHeight * 4.0f * u * (1.0f - u);
}

void JumpTween::Begin() { start_ = getter_ ? getter_() : end_; }

void JumpTween::Apply(float easedProgress) {
  if (!setter_) return;
  if (easedProgress == 1.0f) {
    setter_(end_);
    return;
  }
  Vec3 value = Vec3::Lerp(start_, end_, easedProgress);
  value.y += HopOffset(easedProgress, jumpHeight_, jumpCount_);
  setter_(value);
}

}  // namespace wf

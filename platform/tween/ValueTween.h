#pragma once
// A tween of a number, vector or colour through a getter and a setter.
#include <functional>
#include <utility>

#include "platform/math/Vec.h"
#include "platform/tween/Tweener.h"

namespace wf {

template <typename T>
class ValueTween final : public Tweener {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

 protected:
  void Begin() override { start_ = getter_ ? getter_() : end_; }
  void Apply(float p) override {
    if (!setter_) return;
    // The end value is set as given, not recomputed: callers compare against it exactly.
    setter_(p == 1.0f ? end_ : Lerp(start_, end_, p));
  }

 private:
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
  static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace wf

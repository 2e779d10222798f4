#pragma once
// Tweens: a value animated from its current value to an end value over a duration. Creating a
// tween starts it; TweenManager owns it and advances it once per frame. Targets are opaque keys
// for Kill(target): the engine kills the tweens of an object when it is destroyed, so a setter
// may reach its object's fields freely, provided the tween's target is that object.
//
// The getter is read once, when the tween starts (after its delay), so a tween appended to a
// sequence starts from wherever the earlier steps left the value.
#include <functional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSettings.h"

namespace wf {

class Tween : public TweenSettings<Tween> {
 public:
  // An empty handle: every call is a no-op.
  Tween() = default;

  static Tween To(const void* target, std::function<float()> getter, std::function<void(float)> setter,
                  float endValue, float duration);
  static Tween To(const void* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                  Vec2 endValue, float duration);
  static Tween To(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                  Vec3 endValue, float duration);
  static Tween To(const void* target, std::function<Color()> getter, std::function<void(Color)> setter,
                  Color endValue, float duration);
  // Animates only the alpha of a colour; the other channels are read fresh on every update, so
  // a colour change made meanwhile is kept.
  static Tween Fade(const void* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    float endAlpha, float duration);
  // Moves through points along a Catmull-Rom spline that starts at the current value and passes
  // through every point, at constant speed along the curve (each segment measured with
  // `resolution` samples); the ease shapes the travelled distance. Ends exactly on the last point.
  static Tween Path(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                    std::vector<Vec3> points, float duration, int resolution = 10);
  // Moves to endValue in a straight line while hopping jumpCount times (at least 1), each hop a
  // parabola jumpHeight high along +y; the ease applies to the whole motion, hops included.
  static Tween Jump(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                    Vec3 endValue, float jumpHeight, int jumpCount, float duration);

  Tween& SetEase(Ease ease);
  Ease GetEase() const;

  // Internal: a handle on a tween core that the manager already owns.
  static Tween Wrap(std::weak_ptr<TweenCore> core) { return Tween(std::move(core)); }

 private:
  friend class Sequence;
  explicit Tween(std::weak_ptr<TweenCore> core) : TweenSettings<Tween>(std::move(core)) {}
};

}  // namespace wf

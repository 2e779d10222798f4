/*
 * Each factory wraps the caller's getter and setter in a tween core, passes it through Start to
 * TweenManager and returns a handle. The handle holds a weak pointer and does not keep the tween
 * alive, so SetEase and GetEase lock it first; once the core is gone, the one does nothing and the
 * other returns the default ease.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace wf {
namespace {

// Target and duration are set before Add, so the manager never receives a half-filled core. A
// negative, NaN or infinite duration becomes 0.
std::weak_ptr<TweenCore> Start(std::shared_ptr<TweenCore> core, const void* target, float duration) {
  core->target = target;
  core->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0;
  std::weak_ptr<TweenCore> handle = core;
  TweenManager::Instance().Add(std::move(core));
  return handle;
}

template <typename T>
Tween MakeValue(const void* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                float duration) {
  return Tween::Wrap(
      Start(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue), target, duration));
}

}  // namespace

Tween Tween::To(const void* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
  return MakeValue(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::To(const void* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                float duration) {
  return MakeValue(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::To(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                float duration) {
  return MakeValue(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::To(const void* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                float duration) {
  return MakeValue(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tween::Fade(const void* target, std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                  float duration) {
  // Both lambdas outlive this call and each needs the getter, so it is copied into them and not
  // moved into the first.
  auto alphaGetter = [getter]() { return getter ? getter().a : 1.0f; };
  auto alphaSetter = [getter, setter](float alpha) {
    if (!setter) return;
    // Without a getter, the channels other than alpha come from a default Color on every update.
    Color color = getter ? getter() : Color{};
    color.a = alpha;
    setter(color);
  };
  // T is named here because it cannot be deduced from a lambda; the To overloads pass
  // std::function objects and can leave it out.
  return MakeValue<float>(target, std::move(alphaGetter), std::move(alphaSetter), endAlpha, duration);
}

Tween Tween::Path(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                  std::vector<Vec3> points, float duration, int resolution) {
  // Points and resolution are only stored at this stage; the spline is built when the tween begins
  // and its first point is known.
  return Wrap(Start(std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(points), resolution),
                    target, duration));
}

Tween Tween::Jump(const void* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                  float jumpHeight, int jumpCount, float duration) {
  return Wrap(Start(std::make_shared<JumpTween>(std::move(getter), std::move(setter), endValue, jumpHeight, jumpCount),
                    target, duration));
}

Tween& Tween::SetEase(Ease ease) {
  if (const auto core = Lock()) core->ease = ease;
  return *this;
}

Ease Tween::GetEase() const {
  // Once the core is gone its own ease is lost, so a caller that needs it later has to read it
  // while the tween is alive.
  const auto core = Lock();
  return core ? core->ease : kDefaultEase;
}

}  // namespace wf

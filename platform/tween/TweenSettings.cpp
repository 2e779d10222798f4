/*
 * Turns handle calls into changes on the shared core. A call first locks the weak reference and,
 * when the core is gone, does nothing or answers zero, null or false. Setters write straight into
 * the core's fields and return the handle for chaining; ending a tween goes through the manager
 * instead, on the outermost tween.
 */
#include "platform/tween/TweenSettings.h"

#include <cmath>

#include "platform/services/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

// Delay and loops fix the span that a parent sequence has laid out, and the position in it.
bool CanReshape(const TweenCore& core, const char* what) {
  // A tween still waiting out its delay has reached false but a position above 0, so it is refused
  // too.
  if (core.parent == nullptr && !core.reached && core.position <= 0.0 && !core.killed) return true;
  Log::Warning(std::string("Tween: ") + what + " ignored: the tween has started or is inside a sequence");
  return false;
}

}  // namespace

template <typename Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
  if (const auto core = Lock(); core && CanReshape(*core, "SetDelay")) {
    // NaN, infinite and negative delays become 0, so they cannot spoil the sum in FullDuration.
    core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  }
  return Me();
}

template <typename Self>
Self& TweenSettings<Self>::SetLoops(int loops, LoopType loopType) {
  if (const auto core = Lock(); core && CanReshape(*core, "SetLoops")) {
    core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core->loopType = loopType;
  }
  return Me();
}

template <typename Self>
Self& TweenSettings<Self>::SetUpdate(bool ignoreTimeScale) {
  if (const auto core = Lock()) core->ignoreTimeScale = ignoreTimeScale;
  return Me();
}

template <typename Self>
Self& TweenSettings<Self>::SetTarget(const void* target) {
  if (const auto core = Lock()) core->target = target;
  return Me();
}

template <typename Self>
Self& TweenSettings<Self>::OnUpdate(std::function<void()> callback) {
  if (const auto core = Lock()) core->onUpdate = TweenCore::MakeCallback(std::move(callback));
  return Me();
}

template <typename Self>
Self& TweenSettings<Self>::OnComplete(std::function<void()> callback) {
  if (const auto core = Lock()) core->onComplete = TweenCore::MakeCallback(std::move(callback));
  return Me();
}

template <typename Self>
void TweenSettings<Self>::Kill(bool complete) {
  const auto core = Lock();
  if (!core) return;
  // The strong pointer keeps the root alive through End, which may drop it from the manager's
  // list.
  TweenManager::Instance().End(core->Root()->shared_from_this(), complete);
}

template <typename Self>
void TweenSettings<Self>::Complete() {
  Kill(true);
}

template <typename Self>
bool TweenSettings<Self>::IsActive() const {
  const auto core = Lock();
  if (!core) return false;
  const TweenCore* root = core->Root();
  // The root decides: a nested tween past its own end still counts as active while the outermost
  // sequence runs.
  return !root->killed && !root->IsComplete();
}

template <typename Self>
float TweenSettings<Self>::Duration() const {
  const auto core = Lock();
  return core ? static_cast<float>(core->duration) : 0.0f;
}

template <typename Self>
float TweenSettings<Self>::Elapsed() const {
  const auto core = Lock();
  return core ? static_cast<float>(core->position) : 0.0f;
}

template <typename Self>
const void* TweenSettings<Self>::Target() const {
  const auto core = Lock();
  return core ? core->target : nullptr;
}

// The member bodies are visible only in this source file, so both handle types must be
// instantiated here for other files to link.
template class TweenSettings<Tween>;
template class TweenSettings<Sequence>;

}  // namespace wf

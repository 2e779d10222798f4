/*
 * Advances the frame clock: the scaled delta feeds timeSinceStart and the raw one
 * realtimeSinceStart, so a 0.02 s step at scale 0.5 adds 0.01 and 0.02.
 */
#include "platform/loop/Time.h"

namespace wf {

void Time::SetTimeScale(float scale) { timeScale = scale > 0.0f ? scale : 0.0f; }

void Time::BeginFrame(float unscaledDt) {
  ++frameCount;
  unscaledDeltaTime = unscaledDt;
  deltaTime = unscaledDt * timeScale;
  timeSinceStart += deltaTime;
  realtimeSinceStart += unscaledDt;
}

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  timeSinceStart = 0.0;
  realtimeSinceStart = 0.0;
  frameCount = 0;
  timeScale = 1.0f;
}

}  // namespace wf

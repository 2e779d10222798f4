#pragma once
// The frame clock. Values change only at the start of a frame (Engine::StepFrame), so every
// callback of one frame reads the same numbers. "Realtime" is the sum of the unscaled frame times
// the engine has stepped: wall-clock time when windowed, the fixed steps when headless.
#include <cstdint>

namespace wf {

class Time {
 public:
  // This frame's time, scaled by the time scale.
  static float DeltaTime() { return deltaTime; }
  static float UnscaledDeltaTime() { return unscaledDeltaTime; }
  // Scaled time since the engine started, including this frame.
  static double TimeSinceStart() { return timeSinceStart; }
  static double RealtimeSinceStart() { return realtimeSinceStart; }
  // Frames begun so far: 1 during the first frame, 0 before it.
  static std::int64_t FrameCount() { return frameCount; }

  // 1 by default; 0 freezes scaled time (Update still runs, WaitSeconds holds). Negative values
  // are taken as 0. A change applies from the next frame.
  static float TimeScale() { return timeScale; }
  static void SetTimeScale(float scale);

 private:
  friend class Engine;
  static void BeginFrame(float unscaledDt);
  static void Reset();

  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline double timeSinceStart = 0.0;
  static inline double realtimeSinceStart = 0.0;
  static inline std::int64_t frameCount = 0;
  static inline float timeScale = 1.0f;
};

}  // namespace wf

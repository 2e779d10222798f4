#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink(float seconds) {
//     co_await WaitSeconds(seconds);   // scaled game time
//     co_await WaitRealtime(0.5f);     // unscaled time
//     co_await NextFrame();
//     co_await FadeOut();              // a nested routine: runs now, this one goes on when it ends
//     co_await otherHandle;            // a routine started elsewhere: goes on when it ends or is stopped
//   }
//   RoutineHandle h = StartRoutine(Blink(1.0f));
//
// A routine runs at once up to its first wait (inside StartRoutine). Waiting routines resume in the
// routine phase of a later frame, after every component's Update (see Engine::StepFrame); a wait
// never ends in the frame it began. A routine awaiting another routine resumes right after that one
// ends or is stopped, once the operation that ended it has finished (for a stop from an Update, still
// inside that Update call).
//
// Ownership: StartRoutine hands the frame to the engine's scheduler; StopRoutine, StopAllRoutines,
// deactivating the owner's object and destroying the owner destroy the frames of the routine and of
// every nested routine it is waiting on. A routine that stops itself (directly or by deactivating its
// own object) goes on until it next suspends and is then destroyed.
//
// Lambda coroutines must not capture: the captures live in the lambda object, which is usually gone
// by the time the routine resumes. Pass what the routine needs as parameters (copied into the frame),
// and hold scene objects kept across waits as ObjectRef, or rely on the owner: a routine never
// outlives the component that owns it.
#include <coroutine>
#include <cstdint>

namespace wf {

class Routine;
class RoutinePromise;
class RoutineScheduler;

// Identifies a started routine. Stays cheap to copy; reads as not running once the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  bool operator==(const RoutineHandle& other) const = default;

  struct Awaiter {
    std::uint32_t slot;
    std::uint32_t generation;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const;
    void await_resume() const noexcept {}
  };
  // Waits until this routine ends or is stopped; continues at once when it is not running.
  Awaiter operator co_await() const noexcept { return {slot, generation}; }

 private:
  friend class RoutineScheduler;
  RoutineHandle(std::uint32_t slot_, std::uint32_t generation_) : slot(slot_), generation(generation_) {}
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

class RoutinePromise {
 public:
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> finished) const noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  // An exception that escapes a routine is logged and stops the whole routine (nested callers included).
  void unhandled_exception() const noexcept;

 private:
  friend class Routine;
  friend class RoutineScheduler;
  friend struct FinalAwaiter;
  // The frame that awaits this one as a nested routine.
  std::coroutine_handle<RoutinePromise> parent;
  // The nested routine this frame is waiting on; its frame lives inside this one.
  Routine* awaited = nullptr;
  // The started routine this frame belongs to.
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

// Owns a coroutine frame until it is started (StartRoutine) or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool IsValid() const { return static_cast<bool>(frame); }

  struct ChildAwaiter {
    Routine* child;
    std::coroutine_handle<RoutinePromise> awaiting = {};
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<RoutinePromise> awaitingFrame);
    void await_resume() const noexcept;
  };
  // Runs this routine as part of the awaiting one; the awaiting one goes on when it ends.
  ChildAwaiter operator co_await() && noexcept { return {this}; }
  ChildAwaiter operator co_await() & noexcept { return {this}; }

 private:
  friend class RoutinePromise;
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<RoutinePromise> frame_) : frame(frame_) {}
  std::coroutine_handle<RoutinePromise> frame;
};

// Waits this many seconds of scaled game time (Time::DeltaTime); a time scale of 0 holds it.
struct WaitSeconds {
  explicit WaitSeconds(float seconds_) : seconds(seconds_) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time (Time::UnscaledDeltaTime).
struct WaitRealtime {
  explicit WaitRealtime(float seconds_) : seconds(seconds_) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const;
  void await_resume() const noexcept {}
};

// Waits until the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const;
  void await_resume() const noexcept {}
};

}  // namespace wf

#pragma once
// Runs and keeps the started routines. Components reach it through StartRoutine / StopRoutine;
// the engine calls ResumeDue once per frame. Main thread only.
//
// Every resume goes through one driver loop (Drive): a nested routine starts by being handed to the
// loop, and a finishing one hands its parent back to it, so long chains of routines that start or
// finish together never deepen the native stack. Stopping a routine destroys its frames innermost
// first for the same reason.
#include <coroutine>
#include <cstdint>
#include <vector>

#include "platform/loop/Routine.h"

namespace wf {

class Component;

class RoutineScheduler {
 public:
  static RoutineScheduler& Instance();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  bool IsRunning(const RoutineHandle& handle) const;
  // Resumes every routine whose wait has ended, in the order they began waiting.
  void ResumeDue();
  // Stops every routine now; for engine reset.
  void StopAll();
  std::size_t GetRunningCount() const { return runningCount; }

  // Holds back the resumption of routines awaiting a stopped routine until the outermost scope
  // ends, so that a stop inside a hierarchy walk never runs game code in the middle of the walk.
  class DeferScope {
   public:
    DeferScope();
    ~DeferScope();
    DeferScope(const DeferScope&) = delete;
    DeferScope& operator=(const DeferScope&) = delete;
  };

 private:
  friend class Routine;
  friend class RoutineHandle;
  friend class RoutinePromise;
  friend struct WaitSeconds;
  friend struct WaitRealtime;
  friend struct NextFrame;

  using Frame = std::coroutine_handle<RoutinePromise>;

  enum class WaitKind : std::uint8_t { NextFrame, Scaled, Realtime };
  struct Waiter {
    Frame frame;
    std::uint32_t slot;
    std::uint32_t generation;
    WaitKind kind;
    std::int64_t frameStamp;
    double deadline;
  };
  struct Awaiting {
    Frame frame;
    std::uint32_t slot;
    std::uint32_t generation;
  };
  struct Slot {
    Routine top;
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool dead = false;
    bool finished = false;
    int runDepth = 0;
    std::vector<Awaiting> awaiters;
  };
  // One active driver loop; nested when a routine starts another.
  struct Driver {
    Driver* outer;
    Frame next;
  };

  RoutineScheduler() = default;

  Slot* Find(std::uint32_t slot, std::uint32_t generation);
  const Slot* Find(std::uint32_t slot, std::uint32_t generation) const;
  void Drive(std::uint32_t slot, Frame frame);
  void Continue(Frame frame);
  void Finish(std::uint32_t slot);
  void Kill(std::uint32_t slot);
  void Reap(std::uint32_t slot);
  void AddWaiter(Frame frame, WaitKind kind, double seconds);
  void AddAwaiter(std::uint32_t targetSlot, std::uint32_t targetGeneration, Frame frame);
  void FlushReady();
  static void DestroyChain(Routine& top);

  std::vector<Slot> slots{1};
  std::vector<std::uint32_t> freeSlots;
  std::vector<Waiter> waiters;
  std::vector<Awaiting> ready;
  Driver* driver = nullptr;
  int deferDepth = 0;
  bool flushing = false;
  std::size_t runningCount = 0;
};

}  // namespace wf

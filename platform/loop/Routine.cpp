/*
 * Links coroutine suspension points to RoutineScheduler, which drives the frames. No awaiter here
 * resumes a frame itself: it registers the suspended one as a waiter, or hands the next one to the
 * running driver through Continue. Nested frames share the slot and generation of the started
 * routine, so stopping that slot stops the whole chain.
 */
#include "platform/loop/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/loop/RoutineScheduler.h"
#include "platform/services/Log.h"

namespace wf {

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Instance().IsRunning(*this); }

// A routine that is not running skips the suspension, so AddAwaiter finds a slot still in use.
bool RoutineHandle::Awaiter::await_ready() const noexcept {
  return !RoutineScheduler::Instance().IsRunning(RoutineHandle(slot, generation));
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const {
  RoutineScheduler::Instance().AddAwaiter(slot, generation, awaiting);
}

Routine RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> finished) const noexcept {
  // The parent is handed back to the driver loop instead of being resumed from here, so a chain
  // of routines that end together unwinds without deepening the stack.
  RoutinePromise& promise = finished.promise();
  // Without a parent this is the outermost frame: its slot is only marked finished, and Drive
  // destroys it once no frame runs.
  if (promise.parent) {
    RoutineScheduler::Instance().Continue(promise.parent);
  } else {
    RoutineScheduler::Instance().Finish(promise.slot);
  }
}

void RoutinePromise::unhandled_exception() const noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("A routine failed and was stopped: ") + error.what());
  } catch (...) {
    Log::Error("A routine failed and was stopped");
  }
  // The routine is still being driven, so this only marks the slot dead; the driver loop then ends
  // without resuming a parent.
  RoutineScheduler::Instance().Kill(slot);
}

Routine::Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (frame) frame.destroy();
    frame = std::exchange(other.frame, {});
  }
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

bool Routine::ChildAwaiter::await_ready() const noexcept { return !child->frame || child->frame.done(); }

void Routine::ChildAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> awaitingFrame) {
  awaiting = awaitingFrame;
  RoutinePromise& childPromise = child->frame.promise();
  childPromise.parent = awaiting;
  // Waits made in the child are registered under these values, so they lapse when the started
  // routine is stopped.
  childPromise.slot = awaiting.promise().slot;
  childPromise.generation = awaiting.promise().generation;
  awaiting.promise().awaited = child;
  // Started by the driver loop, not from here: a chain of nested routines that each start the
  // next would otherwise nest one native call per level.
  RoutineScheduler::Instance().Continue(child->frame);
}

void Routine::ChildAwaiter::await_resume() const noexcept {
  // Empty when await_ready skipped the suspension. The link is cleared because the child may be
  // destroyed next, and DestroyChain would still follow it.
  if (awaiting) awaiting.promise().awaited = nullptr;
}

void WaitSeconds::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const {
  RoutineScheduler::Instance().AddWaiter(awaiting, RoutineScheduler::WaitKind::Scaled, seconds);
}

void WaitRealtime::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const {
  RoutineScheduler::Instance().AddWaiter(awaiting, RoutineScheduler::WaitKind::Realtime, seconds);
}

// The deadline is not checked for this kind; a later frame count alone makes it due.
void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const {
  RoutineScheduler::Instance().AddWaiter(awaiting, RoutineScheduler::WaitKind::NextFrame, 0.0);
}

}  // namespace wf

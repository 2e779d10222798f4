#include "platform/loop/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Time.h"
#include "platform/scene/Component.h"

namespace wf {
namespace {

// Waits compare accumulated float frame times with a deadline; without a little slack, five steps
// of 0.1 s could fall just short of 0.5 s.
constexpr double kDeadlineSlack = 1e-5;

}  // namespace

RoutineScheduler& RoutineScheduler::Instance() {
  static RoutineScheduler* scheduler = new RoutineScheduler();
  return *scheduler;
}

RoutineScheduler::DeferScope::DeferScope() { ++Instance().deferDepth; }

RoutineScheduler::DeferScope::~DeferScope() {
  RoutineScheduler& scheduler = Instance();
  if (--scheduler.deferDepth == 0) scheduler.FlushReady();
}

RoutineScheduler::Slot* RoutineScheduler::Find(std::uint32_t slot, std::uint32_t generation) {
  if (slot == 0 || slot >= slots.size()) return nullptr;
  Slot& entry = slots[slot];
  return entry.inUse && entry.generation == generation ? &entry : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(std::uint32_t slot, std::uint32_t generation) const {
  return const_cast<RoutineScheduler*>(this)->Find(slot, generation);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
  const Slot* entry = Find(handle.slot, handle.generation);
  return entry != nullptr && !entry->dead && !entry->finished;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.frame) return {};
  DeferScope defer;
  std::uint32_t index;
  if (freeSlots.empty()) {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  } else {
    index = freeSlots.back();
    freeSlots.pop_back();
  }
  Slot& entry = slots[index];
  entry.inUse = true;
  entry.owner = owner;
  entry.top = std::move(routine);
  RoutinePromise& promise = entry.top.frame.promise();
  promise.slot = index;
  promise.generation = entry.generation;
  const RoutineHandle handle(index, entry.generation);
  ++runningCount;
  // Listed with its owner before its first step, so that a step which stops the owner's routines
  // stops this one too.
  if (owner != nullptr) owner->routines.push_back(handle);
  Drive(index, entry.top.frame);
  return handle;
}

void RoutineScheduler::Drive(std::uint32_t slot, Frame frame) {
  DeferScope defer;
  Driver self{driver, frame};
  driver = &self;
  ++slots[slot].runDepth;
  // slots may grow while a routine runs (it can start others), so the entry is looked up afresh
  // after every resume instead of being held by reference.
  while (self.next && !slots[slot].dead) {
    Frame current = std::exchange(self.next, {});
    current.resume();
  }
  driver = self.outer;
  Slot& entry = slots[slot];
  --entry.runDepth;
  // A routine that stopped itself, or ended, is destroyed only now that none of its frames runs.
  if (entry.runDepth == 0 && (entry.dead || entry.finished)) Reap(slot);
}

void RoutineScheduler::Continue(Frame frame) { driver->next = frame; }

void RoutineScheduler::Finish(std::uint32_t slot) { slots[slot].finished = true; }

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  const Slot* entry = Find(handle.slot, handle.generation);
  if (entry == nullptr || entry->finished) return;
  DeferScope defer;
  Kill(handle.slot);
}

void RoutineScheduler::Kill(std::uint32_t slot) {
  Slot& entry = slots[slot];
  if (!entry.inUse || entry.dead) return;
  entry.dead = true;
  if (entry.runDepth == 0) Reap(slot);
}

void RoutineScheduler::Reap(std::uint32_t slot) {
  Slot& entry = slots[slot];
  const RoutineHandle handle(slot, entry.generation);
  Routine top = std::move(entry.top);
  std::vector<Awaiting> waiting = std::move(entry.awaiters);
  Component* owner = entry.owner;
  // The slot is free and its generation moved on before any frame is destroyed: frame destructors
  // may start or stop routines, and must find this one already gone.
  entry.awaiters.clear();
  entry.owner = nullptr;
  entry.inUse = false;
  entry.dead = false;
  entry.finished = false;
  ++entry.generation;
  freeSlots.push_back(slot);
  --runningCount;
  if (owner != nullptr) {
    auto& list = owner->routines;
    const auto at = std::find(list.begin(), list.end(), handle);
    if (at != list.end()) {
      *at = list.back();
      list.pop_back();
    }
  }
  DestroyChain(top);
  ready.insert(ready.end(), waiting.begin(), waiting.end());
}

void RoutineScheduler::DestroyChain(Routine& top) {
  // Innermost first: each nested frame lives inside its parent's frame, and destroying the parent
  // first would recurse once per level.
  std::vector<Routine*> chain;
  for (Routine* link = &top; link != nullptr && link->frame; link = link->frame.promise().awaited) {
    chain.push_back(link);
  }
  for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
    Frame frame = std::exchange((*link)->frame, {});
    frame.destroy();
  }
}

void RoutineScheduler::AddWaiter(Frame frame, WaitKind kind, double seconds) {
  const RoutinePromise& promise = frame.promise();
  if (!(seconds > 0.0)) seconds = 0.0;
  double deadline = 0.0;
  if (kind == WaitKind::Scaled) deadline = Time::TimeSinceStart() + seconds;
  if (kind == WaitKind::Realtime) deadline = Time::RealtimeSinceStart() + seconds;
  waiters.push_back({frame, promise.slot, promise.generation, kind, Time::FrameCount(), deadline});
}

void RoutineScheduler::AddAwaiter(std::uint32_t targetSlot, std::uint32_t targetGeneration, Frame frame) {
  Slot* target = Find(targetSlot, targetGeneration);
  const RoutinePromise& promise = frame.promise();
  target->awaiters.push_back({frame, promise.slot, promise.generation});
}

void RoutineScheduler::FlushReady() {
  if (flushing) return;
  flushing = true;
  while (!ready.empty()) {
    std::vector<Awaiting> batch = std::move(ready);
    ready.clear();
    for (const Awaiting& awaiting : batch) {
      const Slot* entry = Find(awaiting.slot, awaiting.generation);
      if (entry != nullptr && !entry->dead && entry->runDepth == 0) Drive(awaiting.slot, awaiting.frame);
    }
  }
  flushing = false;
}

void RoutineScheduler::ResumeDue() {
  const double now = Time::TimeSinceStart();
  const double realNow = Time::RealtimeSinceStart();
  const std::int64_t frame = Time::FrameCount();
  // Compacted in place: routines that wait again while this runs are appended past `count` and
  // are not looked at until the next frame.
  const std::size_t count = waiters.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Waiter waiter = waiters[i];
    const Slot* entry = Find(waiter.slot, waiter.generation);
    if (entry == nullptr || entry->dead) continue;
    bool due = waiter.frameStamp < frame;
    if (due && waiter.kind == WaitKind::Scaled) due = now + kDeadlineSlack >= waiter.deadline;
    if (due && waiter.kind == WaitKind::Realtime) due = realNow + kDeadlineSlack >= waiter.deadline;
    if (due) {
      Drive(waiter.slot, waiter.frame);
    } else {
      waiters[kept++] = waiter;
    }
  }
  waiters.erase(waiters.begin() + static_cast<std::ptrdiff_t>(kept), waiters.begin() + static_cast<std::ptrdiff_t>(count));
}

void RoutineScheduler::StopAll() {
  DeferScope defer;
  for (std::uint32_t slot = 1; slot < slots.size(); ++slot) Kill(slot);
}

}  // namespace wf

/*
 * Runs small coroutine routines on real engine frames and checks when they start, resume, end and
 * are destroyed. A test starts a routine on a component, advances 0.1 s frames with Step(), and
 * compares what TakeCalls() returns with the expected order. Entries built with AtFrame carry the
 * frame number, so "b@3" was logged in frame 3. FrameGuard locals count the living coroutine
 * frames, which shows that a stopped routine is really destroyed and not just left suspended. The
 * log and the count are shared by the whole process, so tests that loop over cases reset the
 * engine for each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/loop/Routine.h"
#include "platform/loop/RoutineScheduler.h"
#include "tests/platform/loop/LoopTestSupport.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the routine bodies under test. All but ChainThenLog keep a FrameGuard, so LiveFrames()
// counts nested routines as well as the routines that await them.
class Runner : public Component {
 public:
  // Logs once per frame while the component is enabled. Tests that want a log without these
  // entries call SetEnabled(false), which leaves routines running.
  void Update() override { Calls().push_back("update"); }

  // The label is taken by value because a coroutine copies its parameters into its frame. A
  // reference would dangle after the first wait, when the caller's temporary string is gone.
  Routine LogAround(std::string label) {
    FrameGuard guard;
    Calls().push_back(label + ".begin");
    co_await NextFrame();
    Calls().push_back(AtFrame(label + ".end"));
  }

  // With waits false the body ends without suspending, which covers a parent that must go on
  // inside the same StartRoutine call.
  Routine Child(bool waits) {
    FrameGuard guard;
    Calls().push_back("child.begin");
    if (waits) co_await NextFrame();
    Calls().push_back("child.end");
  }

  Routine Parent(bool childWaits) {
    FrameGuard guard;
    Calls().push_back("parent.begin");
    co_await Child(childWaits);
    Calls().push_back("parent.end");
  }

  Routine Await(RoutineHandle other) {
    FrameGuard guard;
    co_await other;
    Calls().push_back(AtFrame("resumed"));
  }

  Routine WaitThenLog(float seconds, std::string label) {
    FrameGuard guard;
    co_await WaitSeconds(seconds);
    Calls().push_back(AtFrame(label));
  }

  // depth nested routines; the innermost waits one frame, then all of them end together.
  Routine Chain(int depth) {
    FrameGuard guard;
    if (depth == 0) {
      co_await NextFrame();
    } else {
      co_await Chain(depth - 1);
    }
  }

  // Has no FrameGuard, so a chain of depth n adds n + 1 to LiveFrames(), one for each depth from n
  // down to 0.
  Routine ChainThenLog(int depth) {
    co_await Chain(depth);
    Calls().push_back(AtFrame("chain.done"));
  }

  // Stops itself from inside its own body. A frame can't be destroyed while it is executing, so
  // the code goes on to the next co_await.
  Routine DeactivateSelf() {
    FrameGuard guard;
    GetGameObject()->SetActive(false);
    Calls().push_back("still running");
    co_await NextFrame();
    Calls().push_back("never");
  }

  // Runs nested in StopSelfFromNested, so stopping the owner's routines also stops the one it is
  // part of.
  Routine StopOwnerFromChild() {
    FrameGuard guard;
    StopAllRoutines();
    Calls().push_back("child still running");
    co_await WaitSeconds(0.1f);
    Calls().push_back("never");
  }

  Routine StopSelfFromNested() {
    FrameGuard guard;
    co_await StopOwnerFromChild();
    Calls().push_back("never");
  }

  Routine Throws() {
    FrameGuard guard;
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }

  // The exception leaves through this co_await, so the line after it must not run.
  Routine ThrowsNested() {
    FrameGuard guard;
    co_await Throws();
    Calls().push_back("never");
  }

  Routine Forever() {
    FrameGuard guard;
    for (;;) co_await NextFrame();
  }
};

// Stops another routine from its destructor, as a frame's local may do when the frame is destroyed.
struct StopsOnDestruction {
  // A raw pointer, so the component must still exist when the frame holding this object is
  // destroyed.
  Component* owner;
  RoutineHandle other;
  ~StopsOnDestruction() { owner->StopRoutine(other); }
};

// The 100 s wait equals 1000 test frames, so the routine is still suspended when a test stops it.
// Locals die in reverse order: stopper stops the other routine first, then guard lowers the count.
Routine HoldsStopper(Component* owner, RoutineHandle other) {
  FrameGuard guard;
  StopsOnDestruction stopper{owner, other};
  co_await WaitSeconds(100.0f);
}

Runner* MakeRunner(const char* name = "Runner") { return GameObject::Create(name)->AddComponent<Runner>(); }

using RoutineTest = LoopTest;

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesAfterTheUpdates) {
  Runner* runner = MakeRunner();
  RoutineHandle handle = runner->StartRoutine(runner->LogAround("r"));
  EXPECT_THAT(TakeCalls(), ElementsAre("r.begin"));
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("update", "r.end@1"));
  EXPECT_FALSE(handle.IsRunning());
}

// The routine starts in the Update of frame 1, before routines are resumed in that frame. Even a
// zero wait must hold until frame 2, or its length would depend on where it was started.
TEST_F(RoutineTest, AWaitStartedDuringAFrameNeverEndsInThatFrame) {
  class StartsInUpdate : public Component {
   public:
    void Update() override {
      if (Time::FrameCount() == 1) StartRoutine(Wait());
    }
    Routine Wait() {
      co_await WaitSeconds(0.0f);
      Calls().push_back(AtFrame("zero wait"));
    }
  };
  GameObject::Create("Object")->AddComponent<StartsInUpdate>();
  Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("zero wait@2"));
}

TEST_F(RoutineTest, WaitsEndOnScaledRealOrFrameTime) {
  struct Case {
    const char* name;
    std::function<Routine()> make;
    float timeScale;
    int frame;  // 0: still waiting after 30 frames
  };
  static int resumedAt = 0;
  // The lambda captures nothing, because captures live in the closure and not in the coroutine
  // frame. The awaitable is a by-value parameter, so it is kept in the frame, and the result goes
  // to a static.
  const auto wait = [](auto awaitable) -> Routine {
    FrameGuard guard;
    co_await awaitable;
    resumedAt = static_cast<int>(Time::FrameCount());
  };
  // With 0.1 s steps, 0.5 s ends in frame 5, or in frame 10 at half speed, where each frame adds
  // 0.05 s. Real time ignores the scale, so 0.3 s still ends in frame 3 when paused.
  const Case cases[] = {
      {"seconds", [&] { return wait(WaitSeconds(0.5f)); }, 1.0f, 5},
      {"seconds at half speed", [&] { return wait(WaitSeconds(0.5f)); }, 0.5f, 10},
      {"seconds when paused", [&] { return wait(WaitSeconds(0.5f)); }, 0.0f, 0},
      {"realtime at half speed", [&] { return wait(WaitRealtime(0.5f)); }, 0.5f, 5},
      {"realtime when paused", [&] { return wait(WaitRealtime(0.3f)); }, 0.0f, 3},
      {"no time", [&] { return wait(WaitSeconds(-1.0f)); }, 1.0f, 1},
      {"next frame", [&] { return wait(NextFrame()); }, 1.0f, 1},
  };
  for (const Case& c : cases) {
    Engine::Instance().Reset();
    resumedAt = 0;
    Time::SetTimeScale(c.timeScale);
    Runner* runner = MakeRunner();
    runner->StartRoutine(c.make());
    // Stops at the first resume. A paused wait uses up all 30 frames and leaves resumedAt at 0,
    // the value its case expects.
    for (int frame = 0; frame < 30 && resumedAt == 0; ++frame) Step();
    EXPECT_EQ(resumedAt, c.frame) << c.name;
  }
  TakeCalls();
}

TEST_F(RoutineTest, NestedRoutineRunsAsPartOfItsParent) {
  Runner* runner = MakeRunner();
  runner->StartRoutine(runner->Parent(false));
  EXPECT_THAT(TakeCalls(), ElementsAre("parent.begin", "child.begin", "child.end", "parent.end"));
  EXPECT_EQ(LiveFrames(), 0);

  RoutineHandle handle = runner->StartRoutine(runner->Parent(true));
  EXPECT_THAT(TakeCalls(), ElementsAre("parent.begin", "child.begin"));
  // Parent and child are both suspended here, though only the child is waiting for a frame.
  EXPECT_EQ(LiveFrames(), 2);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("update", "child.end", "parent.end"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AwaitingAnotherOwnersRoutineResumesWhenItEndsOrIsStopped) {
  struct Case {
    const char* name;
    std::function<void(Runner* other, RoutineHandle otherRoutine)> act;  // run between frames 1 and 2
    std::vector<std::string> calls;
  };
  // The wait of 0.3 s would end in frame 3. Stopping or deactivating after frame 1 resumes the
  // awaiter inside that call, still at frame 1, while Destroy takes effect during the next frame,
  // hence "resumed@2".
  const Case cases[] = {
      {"ends", [](Runner*, RoutineHandle) {}, {"b@3", "resumed@3"}},
      {"stopped", [](Runner* other, RoutineHandle h) { other->StopRoutine(h); }, {"resumed@1"}},
      {"owner deactivated", [](Runner* other, RoutineHandle) { other->GetGameObject()->SetActive(false); },
       {"resumed@1"}},
      {"owner destroyed", [](Runner* other, RoutineHandle) { GameObject::Destroy(other->GetGameObject()); },
       {"resumed@2"}},
  };
  for (const Case& c : cases) {
    Engine::Instance().Reset();
    Runner* a = MakeRunner("A");
    Runner* b = MakeRunner("B");
    a->SetEnabled(false);
    b->SetEnabled(false);
    RoutineHandle bRoutine = b->StartRoutine(b->WaitThenLog(0.3f, "b"));
    a->StartRoutine(a->Await(bRoutine));
    Step();
    c.act(b, bRoutine);
    Step(3);
    EXPECT_EQ(TakeCalls(), c.calls) << c.name;
  }
}

TEST_F(RoutineTest, AnAwaiterWhoseOwnerIsGoneIsNotResumed) {
  Runner* a = MakeRunner("A");
  Runner* b = MakeRunner("B");
  a->SetEnabled(false);
  b->SetEnabled(false);
  RoutineHandle bRoutine = b->StartRoutine(b->WaitThenLog(0.2f, "b"));
  a->StartRoutine(a->Await(bRoutine));
  // The awaiter is removed in frame 1, before the routine it waits for ends in frame 2, so that
  // end finds nobody to resume.
  GameObject::Destroy(a->GetGameObject());
  Step(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("b@2"));
}

TEST_F(RoutineTest, AwaitingARoutineThatIsNotRunningGoesOnAtOnce) {
  Runner* runner = MakeRunner();
  runner->SetEnabled(false);
  // Parent(false) ends inside StartRoutine, so this handle is already finished. A default handle
  // must behave the same, and both awaiters log in frame 0.
  RoutineHandle finished = runner->StartRoutine(runner->Parent(false));
  TakeCalls();
  runner->StartRoutine(runner->Await(finished));
  runner->StartRoutine(runner->Await(RoutineHandle()));
  EXPECT_THAT(TakeCalls(), ElementsAre("resumed@0", "resumed@0"));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndDestroysTheirFramesButDisablingDoesNot) {
  Runner* runner = MakeRunner();
  runner->StartRoutine(runner->Parent(true));
  runner->StartRoutine(runner->Forever());
  // Three frames: Parent, its Child and Forever. The next step ends the first two, though the
  // runner is disabled, and leaves Forever.
  EXPECT_EQ(LiveFrames(), 3);
  runner->SetEnabled(false);
  Step();
  EXPECT_EQ(LiveFrames(), 1);
  TakeCalls();

  runner->GetGameObject()->SetActive(false);
  EXPECT_EQ(LiveFrames(), 0);
  runner->GetGameObject()->SetActive(true);
  runner->SetEnabled(true);
  // Reactivating must not bring the stopped routines back, so two frames log two updates and
  // nothing else.
  Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("update", "update"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWaitAndIsThenDestroyed) {
  Runner* runner = MakeRunner();
  runner->SetEnabled(false);
  EXPECT_FALSE(runner->StartRoutine(runner->DeactivateSelf()).IsRunning());
  EXPECT_EQ(LiveFrames(), 0);
  runner->GetGameObject()->SetActive(true);

  EXPECT_FALSE(runner->StartRoutine(runner->StopSelfFromNested()).IsRunning());
  EXPECT_EQ(LiveFrames(), 0);
  // Three frames outlast both the NextFrame and the 0.1 s wait, so a routine that had survived
  // would log "never".
  Step(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("still running", "child still running"));
}

TEST_F(RoutineTest, LongChainsStartEndAndStopWithoutDeepeningTheStack) {
  constexpr int kDepth = 10000;
  Runner* runner = MakeRunner();
  runner->SetEnabled(false);
  runner->StartRoutine(runner->ChainThenLog(kDepth));
  // Chain(10000) holds 10001 guarded frames. Starting, ending or destroying them by plain
  // recursion could exhaust the stack.
  EXPECT_EQ(LiveFrames(), kDepth + 1);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("chain.done@1"));
  EXPECT_EQ(LiveFrames(), 0);

  RoutineHandle stopped = runner->StartRoutine(runner->Chain(kDepth));
  runner->StartRoutine(runner->Chain(kDepth));
  EXPECT_EQ(LiveFrames(), 2 * (kDepth + 1));
  runner->StopRoutine(stopped);
  EXPECT_EQ(LiveFrames(), kDepth + 1);
  GameObject::Destroy(runner->GetGameObject());
  Step();
  EXPECT_EQ(LiveFrames(), 0);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndStopsTheWholeRoutine) {
  Runner* runner = MakeRunner();
  Runner* watcher = MakeRunner("Watcher");
  runner->SetEnabled(false);
  watcher->SetEnabled(false);
  RoutineHandle failing = runner->StartRoutine(runner->ThrowsNested());
  watcher->StartRoutine(watcher->Await(failing));
  Step(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("resumed@1"));
  EXPECT_FALSE(failing.IsRunning());
  // The exception passes through two routines but is logged once, and the watcher still resumes in
  // the frame of the failure.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("routine broke"), std::string::npos);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectRunsNothing) {
  Runner* runner = MakeRunner();
  runner->GetGameObject()->SetActive(false);
  EXPECT_FALSE(runner->StartRoutine(runner->LogAround("r")).IsRunning());
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // The body did not begin, so no guard was built. The refusal itself leaves one logged line of
  // warning level or above.
  EXPECT_EQ(LiveFrames(), 0);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(RoutineTest, FrameDestructorsMayStopOtherRoutines) {
  Runner* a = MakeRunner("A");
  Runner* b = MakeRunner("B");
  RoutineHandle bForever = b->StartRoutine(b->Forever());
  RoutineHandle holder = a->StartRoutine(HoldsStopper(b, bForever));
  // A second holder that stops the first: stopping it stops both, from inside a frame destructor.
  RoutineHandle outer = a->StartRoutine(HoldsStopper(a, holder));
  EXPECT_EQ(LiveFrames(), 3);
  // Destroying outer's frame stops holder, whose frame in turn stops bForever. The scheduler must
  // therefore cope with stops that arrive while it is still handling one.
  a->StopRoutine(outer);
  EXPECT_FALSE(holder.IsRunning());
  EXPECT_FALSE(bForever.IsRunning());
  EXPECT_EQ(LiveFrames(), 0);
  EXPECT_EQ(RoutineScheduler::Instance().GetRunningCount(), 0u);
}

}  // namespace
}  // namespace wf::test

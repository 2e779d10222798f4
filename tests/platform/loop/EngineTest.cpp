#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/loop/LoopTestSupport.h"

namespace wf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Staged : public Component {
 public:
  void Start() override { Calls().push_back("start"); }
  void Update() override {
    Calls().push_back("update");
    if (Time::FrameCount() == 2) GameObject::Destroy(GetGameObject());
  }
  void OnDestroy() override { Calls().push_back("destroy"); }
  Routine EveryFrame() {
    for (;;) {
      co_await NextFrame();
      Calls().push_back("routine");
    }
  }
};

using EngineTest = LoopTest;

TEST_F(EngineTest, AFrameRunsItsPhasesInTheDocumentedOrder) {
  Engine& engine = Engine::Instance();
  engine.SetInputStage([] { Calls().push_back("input"); });
  engine.SetRenderStage([] { Calls().push_back("render"); });
  engine.AddFrameHook([] { Calls().push_back("hook"); });
  engine.Post([] { Calls().push_back("posted"); });
  Staged* staged = GameObject::Create("Staged")->AddComponent<Staged>();
  staged->StartRoutine(staged->EveryFrame());
  Tween::To(
      staged, [] { return 0.0f; }, [](float) {}, 1.0f, 10.0f)
      .OnUpdate([] { Calls().push_back("tween"); });

  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("input", "posted", "hook", "start", "update", "routine", "tween", "render"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("input", "hook", "update", "routine", "tween", "destroy", "render"));
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("input", "hook", "render"));
}

TEST_F(EngineTest, TimeCountsFramesAndScalesOnlyTheScaledClock) {
  Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  Engine::Instance().Post([] { Time::SetTimeScale(0.5f); });
  Step();
  // The scale set during frame 2 applies from frame 3.
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  Step();
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::TimeSinceStart(), 0.25, 1e-6);
  EXPECT_NEAR(Time::RealtimeSinceStart(), 0.3, 1e-6);
  Time::SetTimeScale(-2.0f);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  Engine::Instance().StepFrame(-1.0f);
  EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
  EXPECT_EQ(Time::FrameCount(), 4);
}

TEST_F(EngineTest, PostedCallbacksRunOnceInPostingOrderOnTheNextFrame) {
  Engine& engine = Engine::Instance();
  engine.Post([&engine] {
    Calls().push_back(AtFrame("a"));
    engine.Post([] { Calls().push_back(AtFrame("c")); });
  });
  engine.Post([] { Calls().push_back(AtFrame("b")); });
  engine.SetRenderStage([&engine] {
    if (Time::FrameCount() == 2) engine.Post([] { Calls().push_back(AtFrame("from render")); });
  });
  Step(4);
  EXPECT_THAT(TakeCalls(), ElementsAre("a@1", "b@1", "c@2", "from render@3"));
}

TEST_F(EngineTest, FrameHooksRunInOrderAndChangesTakeEffectAsDocumented) {
  Engine& engine = Engine::Instance();
  Engine::FrameHookId second = 0;
  Engine::FrameHookId added = 0;
  engine.AddFrameHook([&] {
    Calls().push_back(AtFrame("first"));
    if (Time::FrameCount() == 2) {
      engine.RemoveFrameHook(second);
      added = engine.AddFrameHook([] { Calls().push_back(AtFrame("added")); });
    }
  });
  second = engine.AddFrameHook([] { Calls().push_back(AtFrame("second")); });
  Step(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("first@1", "second@1", "first@2", "first@3", "added@3"));
  engine.RemoveFrameHook(added);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("first@4"));
}

TEST_F(EngineTest, RunStepsFramesUntilQuit) {
  Engine& engine = Engine::Instance();
  engine.SetTargetFrameRate(0);
  engine.AddFrameHook([&engine] {
    if (Time::FrameCount() == 3) engine.Quit();
  });
  engine.Run();
  EXPECT_EQ(Time::FrameCount(), 3);
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(EngineTest, AFrameCannotBeSteppedFromInsideAFrame) {
  Engine::Instance().Post([] { Engine::Instance().StepFrame(0.1f); });
  Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(EngineTest, ResetLeavesAFreshEngine) {
  Engine& engine = Engine::Instance();
  Staged* staged = GameObject::Create("Staged")->AddComponent<Staged>();
  staged->StartRoutine(staged->EveryFrame());
  Tween::To(
      staged, [] { return 0.0f; }, [](float) {}, 1.0f, 10.0f);
  engine.Post([] { Calls().push_back("posted"); });
  engine.AddFrameHook([] { Calls().push_back("hook"); });
  Time::SetTimeScale(3.0f);
  Step();
  engine.Reset();
  TakeCalls();
  Step();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_EQ(Scene::Instance().GetObjectCount(), 0u);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace wf::test

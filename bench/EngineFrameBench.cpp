// One engine frame under a full scene: 10,000 active objects each with an updating component,
// 10,000 running tweens and 10,000 suspended routines. The frame budget is 16.7 ms; the engine's
// share of it should stay under 2 ms.
#include <benchmark/benchmark.h>

#include "platform/loop/Engine.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

class Drifter : public wf::Component {
 public:
  void Update() override {
    wf::Transform* t = GetTransform();
    const wf::Vec3 p = t->GetLocalPosition();
    t->SetLocalPosition({p.x, p.y + 0.001f, p.z});
  }

  wf::Routine Idle() {
    for (;;) co_await wf::WaitSeconds(3600.0f);
  }
};

void BM_EngineFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  wf::Engine& engine = wf::Engine::Instance();
  engine.Reset();
  wf::GameObject* root = wf::GameObject::Create("Root");
  for (int i = 0; i < count; ++i) {
    wf::GameObject* object = wf::GameObject::Create("Object", root);
    auto* drifter = object->AddComponent<Drifter>();
    drifter->StartRoutine(drifter->Idle());
    wf::Transform* t = object->GetTransform();
    wf::Tween::To(
        t, [t] { return t->GetLocalRotation(); }, [t](float degrees) { t->SetLocalRotation(degrees); }, 360.0f,
        2.0f)
        .SetLoops(-1);
  }
  // The first frame runs every Start; the measured frames are the steady state.
  engine.StepFrame(1.0f / 60.0f);
  for (auto _ : state) engine.StepFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
  // Proof that the load was really there while measuring.
  state.counters["tweens"] = wf::TweenManager::Instance().ActiveCount();
  state.counters["routines"] = static_cast<double>(wf::RoutineScheduler::Instance().GetRunningCount());
  engine.Reset();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

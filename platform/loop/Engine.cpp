#include "platform/loop/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <string>

#include "platform/loop/FixedStep.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

void Guarded(const std::function<void()>& callback, const char* where) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error(std::string(where) + " failed: " + error.what());
  }
}

bool inFrame = false;

}  // namespace

// Never deleted, like the scene it drives: nothing of the game may run during static destruction.
Engine& Engine::Instance() {
  static Engine* engine = new Engine();
  return *engine;
}

Engine::Engine() = default;

Engine::~Engine() = default;

Scene& Engine::GetScene() { return Scene::Instance(); }

void Engine::StepFrame(float dt) {
  if (inFrame) {
    Log::Error("A frame cannot be stepped from inside a frame");
    return;
  }
  struct FrameFlag {
    FrameFlag() { inFrame = true; }
    ~FrameFlag() { inFrame = false; }
  } frameFlag;
  Time::BeginFrame(dt > 0.0f ? dt : 0.0f);
  Scene& scene = Scene::Instance();

  // Input first, so that everything after it in this frame sees this frame's presses and releases.
  if (inputStage) Guarded(inputStage, "Input stage");

  // Posted callbacks (asset loads, other completions) come before the hooks and Updates, so a
  // completion is visible to the whole frame. A callback posted now waits for the next frame.
  RunPosted();

  // Hooks poll outside work (HTTP answers); their callbacks, like posted ones, run before Updates.
  RunHooks();

  // Start of every component that became live since the last start phase, before any Update, so
  // that an Update never sees a component it can reach that has not started. Components made in an
  // Update start in the next frame.
  scene.RunStartPhase();

  // Update in creation order, over the list as it stood when the phase began.
  scene.RunUpdatePhase();

  // Routines after Update, so a routine that waits one frame sees the state its Updates made.
  RoutineScheduler::Instance().ResumeDue();

  // Tweens after routines, so a tween started by a routine or an Update takes its first step in
  // this frame's tween phase and its callbacks run before destruction.
  Guarded([] { TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, "Tween update");

  // Destruction at one fixed point: everything destroyed during the frame stayed usable until here,
  // and the sweep kills the tweens on the destroyed objects before any of them is deleted.
  scene.RunDestroyPhase();

  // Render last, so the picture shows the state at the end of the frame with nothing half-destroyed.
  if (renderStage) Guarded(renderStage, "Render stage");
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> batch = std::move(posted);
  posted.clear();
  for (const auto& callback : batch) Guarded(callback, "Posted callback");
}

void Engine::RunHooks() {
  // By id, not by position: hooks may add and remove hooks while they run. Each is copied before
  // it is called, since adding a hook may move the stored ones.
  std::vector<FrameHookId> ids;
  ids.reserve(hooks.size());
  for (const Hook& hook : hooks) ids.push_back(hook.id);
  for (FrameHookId id : ids) {
    auto found = std::lower_bound(hooks.begin(), hooks.end(), id,
                                  [](const Hook& hook, FrameHookId value) { return hook.id < value; });
    if (found == hooks.end() || found->id != id) continue;
    const std::function<void()> callback = found->callback;
    Guarded(callback, "Frame hook");
  }
}

void Engine::Post(std::function<void()> callback) {
  if (callback) posted.push_back(std::move(callback));
}

Engine::FrameHookId Engine::AddFrameHook(std::function<void()> hook) {
  const FrameHookId id = nextHookId++;
  hooks.push_back({id, std::move(hook)});
  return id;
}

void Engine::RemoveFrameHook(FrameHookId id) {
  std::erase_if(hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RequestQuit() {
  // A handler that fails must not keep the window from closing.
  Guarded([this] { onQuitRequested.Raise(); }, "Quit request");
  Quit();
}

void Engine::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

void Engine::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const float step = targetFrameRate > 0 ? 1.0f / static_cast<float>(targetFrameRate) : 1.0f / 60.0f;
  FixedStep clock(step, kMaxCatchUp);
  Uint64 previous = SDL_GetPerformanceCounter();
  int due = 1;
  while (!quitRequested) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    for (int i = 0; i < due && !quitRequested; ++i) StepFrame(step);
    if (targetFrameRate > 0) {
      const double budget = 1.0 / targetFrameRate;
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    due = clock.Advance(static_cast<double>(now - previous) / frequency);
    previous = now;
  }
}

void Engine::Reset() {
  // Tweens go first: the sweep would otherwise look up every tween once per destroyed object.
  TweenManager::Instance().KillAll();
  Scene::Instance().Clear();
  RoutineScheduler::Instance().StopAll();
  TweenManager::Instance().KillAll();
  TemplateRegistry::Instance().Clear();
  inputStage = nullptr;
  renderStage = nullptr;
  posted.clear();
  hooks.clear();
  onQuitRequested.Clear();
  Time::Reset();
  targetFrameRate = 60;
  quitRequested = false;
}

}  // namespace wf

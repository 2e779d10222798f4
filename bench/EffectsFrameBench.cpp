// One frame of the game's interface with N effects of mixed types alive at once (every type in
// turn, at random places: projectiles, lines, icons, bolts, smoke, sparks), kept at N by
// spawning replacements between frames. The shipped effect templates, offscreen at 1920 x 1080
// (the CPU painter). BM_EffectsFrame/200 is the crowded case, /30 a busy battle.
//
// Counters: ms_per_frame (step and draw), step_ms (the engine's frame: particles, flights,
// lines, timers), draw_ms, effects (alive when the frame ran), particles (live particles).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/IconPath.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"
#include "presentation/EffectManager.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/UIManager.h"
#include "presentation/VFXType.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

int Alive(const EffectManager& effects) {
  int alive = 0;
  for (const wf::GameObject* child : effects.GetGameObject()->GetChildren()) alive += child->IsActiveSelf() ? 1 : 0;
  return alive;
}

int Particles(const EffectManager& effects) {
  int count = 0;
  for (const wf::ParticleSystem* ps : effects.GetGameObject()->GetComponentsInChildren<wf::ParticleSystem>()) {
    count += ps->GetParticleCount();
  }
  return count;
}

wf::Vec3 Anywhere() { return {wf::Random::Range(-8.5f, 8.5f), wf::Random::Range(-4.5f, 4.5f), 0.0f}; }

void Spawn(EffectManager& effects, int& next) {
  const VFXType type = static_cast<VFXType>(next++ % kVFXTypeCount);
  switch (type) {
    case VFXType::AddBuff: effects.CreateBuffVFX(Anywhere(), next % 20, IconPath::buffIcon, next % 2 == 0); break;
    case VFXType::Chance: effects.CreateChanceVFX(Anywhere(), next % 10, IconPath::chance); break;
    case VFXType::Thunder: effects.CreateThunder(Anywhere()); break;
    default: effects.CreateVFX(type, Anywhere(), Anywhere()); break;
  }
}

void BM_EffectsFrame(benchmark::State& state) {
  const int kAlive = static_cast<int>(state.range(0));
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  wf::Engine::Instance().Reset();
  wf::RendererOptions options;
  options.backend = wf::RenderBackend::Offscreen;
  options.windowWidth = wf::Renderer::kDesignWidth;
  options.windowHeight = wf::Renderer::kDesignHeight;
  if (!wf::Renderer::Instance().Init(options) || !wf::AssetLoader::Instance().LoadDefaultCatalog()) {
    state.SkipWithError("no offscreen renderer or no catalog");
    return;
  }
  wf::Random::Seed(7);
  PresentationTemplates::Register();
  UIManager* ui = UIManager::CreateInScene();
  wf::GameObject::Create("GameObjPool");
  EffectManager* effects = EffectManager::CreateInScene(*ui, false);
  effects->Init();
  for (int i = 0; i < 10 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) {
    wf::Engine::Instance().StepFrame(kStep);
  }
  int next = 0;
  // Past the first second the mix is steady: long and short effects in their usual shares.
  for (int frame = 0; frame < 90; ++frame) {
    while (Alive(*effects) < kAlive) Spawn(*effects, next);
    wf::Engine::Instance().StepFrame(kStep);
  }

  std::chrono::nanoseconds stepTime{0};
  std::chrono::nanoseconds drawTime{0};
  double alive = 0.0;
  double particles = 0.0;
  for (auto _ : state) {
    while (Alive(*effects) < kAlive) Spawn(*effects, next);
    alive += Alive(*effects);
    const auto started = std::chrono::steady_clock::now();
    wf::Engine::Instance().StepFrame(kStep);
    const auto stepped = std::chrono::steady_clock::now();
    wf::SceneRenderer::RenderFrame();
    drawTime += std::chrono::steady_clock::now() - stepped;
    stepTime += stepped - started;
    particles += Particles(*effects);
  }
  const double frames = static_cast<double>(state.iterations());
  const double stepMs = std::chrono::duration<double, std::milli>(stepTime).count() / frames;
  const double drawMs = std::chrono::duration<double, std::milli>(drawTime).count() / frames;
  state.counters["ms_per_frame"] = stepMs + drawMs;
  state.counters["step_ms"] = stepMs;
  state.counters["draw_ms"] = drawMs;
  state.counters["effects"] = alive / frames;
  state.counters["particles"] = particles / frames;
  wf::Engine::Instance().Reset();
  wf::Renderer::Instance().Shutdown();
}

}  // namespace

BENCHMARK(BM_EffectsFrame)->Arg(200)->Arg(30)->Unit(benchmark::kMillisecond);

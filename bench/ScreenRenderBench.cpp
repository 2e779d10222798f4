// One offscreen 1920 x 1080 frame of the game's own screens, built from the shipped templates,
// content and pictures: what the CPU painter really gets, stretched backgrounds and tints
// included.
// - BM_BoardRender: the board of a new run with 60 more cards, half of them in stacks of three,
//   by day and by night (the tint faded in), painted on 1 or 4 threads.
// - BM_MenuRender: the main menu once its opening has played.
// A frame is the walk over the scene and the painting of every draw; the scene is not stepped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSceneBuilder.h"
#include "board/CardBase.h"
#include "board/MainGame.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "presentation/PopUpView.h"
#include "presentation/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kExtraCards = 60;
constexpr int kStackHeight = 3;

void Step(int frames) {
  for (int i = 0; i < frames; ++i) wf::Engine::Instance().StepFrame(kFrame);
}

// The program's scene at its main menu, painted on the given number of threads.
GameManager* OpenGame(int threads) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  wf::Log::SetStderrEnabled(false);
  wf::Engine::Instance().Reset();
  wf::RendererOptions options;
  options.backend = wf::RenderBackend::Offscreen;
  options.windowWidth = wf::Renderer::kDesignWidth;
  options.windowHeight = wf::Renderer::kDesignHeight;
  options.paintEveryFrame = true;
  options.paintThreads = threads;
  wf::Renderer::Instance().Init(options);
  wf::Random::Seed(7);

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "wrenfold_screen_bench";
  std::filesystem::remove_all(folder);
  wf::Paths::SetDataFolder(folder);
  wf::Paths::EnsureFolder(folder);
  wf::Paths::SetAssetsFolder(std::filesystem::path(WF_SOURCE_DIR) / "assets");
  wf::Prefs::Load(wf::Paths::PrefsFile());
  // Every hint finished: a hint bubble would pause the measured board and cover it.
  wf::Prefs::SetString(PPKey::tutorialIds, R"({"tutorialIds":[0,1,2,3,4,5,6]})");
  wf::AssetLoader::Instance().LoadDefaultCatalog();
  GameManager* game = GameSceneBuilder::Build(GameManager::version);
  // Start-up, the language packs, the menu and its opening animation.
  Step(180);
  return game;
}

void CloseGame() {
  wf::Engine::Instance().Reset();
  wf::AssetLoader::Instance().ClearCache();
  wf::Renderer::Instance().Shutdown();
}

void Measure(benchmark::State& state) {
  // The first frame rasterises every label; the measured frames are the steady state.
  wf::SceneRenderer::RenderFrame();
  for (auto _ : state) wf::SceneRenderer::RenderFrame();
}

void BM_MenuRender(benchmark::State& state) {
  OpenGame(static_cast<int>(state.range(0)));
  Measure(state);
  CloseGame();
}

void BM_BoardRender(benchmark::State& state) {
  GameManager* game = OpenGame(static_cast<int>(state.range(1)));
  UIManager* ui = game->uIManager;
  for (wf::GameObject* child : ui->popupWindowParent->GetChildren()) {
    auto* view = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
    if (view != nullptr && view->IsOpen()) view->Close();
  }
  ui->CreatePopupView(View::MainGame, {std::vector<int>{}});
  Step(10);
  MainGame* board = MainGame::Instance;
  const wf::Vec2 area{760.0f, 330.0f};
  for (int i = 0; i < kExtraCards;) {
    const wf::Vec2 at{wf::Random::Range(-area.x, area.x), wf::Random::Range(-area.y, area.y)};
    const int height = i < kExtraCards / 2 ? kStackHeight : 1;
    CardBase* below = nullptr;
    for (int k = 0; k < height; ++k, ++i) {
      CardBase* card = board->CreateNewCardById(wf::Random::Range(17, 100), {0, 0, 0}, false, i % 4);
      card->GetTransform()->SetLocalPosition({at, 0.0f});
      if (below != nullptr) below->SetChild(card);
      below = card;
    }
  }
  if (state.range(0) != 0) board->SetGameTime(100.0f);
  // Pictures arrive, stacks push apart, and by night the tint fades in; then time stands still.
  Step(120);
  board->SetIsPaused(true);
  Step(2);
  state.counters["cards"] = static_cast<double>(
      board->cardContainer->GetGameObject()->GetComponentsInChildren<CardBase>().size());
  Measure(state);
  CloseGame();
}

}  // namespace

BENCHMARK(BM_BoardRender)
    ->ArgNames({"night", "threads"})
    ->ArgsProduct({{0, 1}, {4, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuRender)->ArgName("threads")->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

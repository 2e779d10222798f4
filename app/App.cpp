/*
 * Takes the program from parsed options to an exit status. Run sets up folders, log and settings,
 * loads the input script, opens the renderer, audio and input, builds the first scene, runs frames
 * and tears down. A set-up step that returns false, or an unreadable script, ends it early with 1
 * or 2. A failure reported through wf::StartFailure still goes through Finish and yields 3. Both
 * frame loops share one frame counter, which drives the script.
 */
#include "app/App.h"
#include "app/GameSceneBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/RunSeed.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"
#include "platform/services/StartFailure.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetGallery.h"
#include "presentation/UITheme.h"

namespace fs = std::filesystem;

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 60;
// The exit status when the game's own data cannot be read.
constexpr int kCannotStart = 3;

// The shipped assets: beside the working directory when the game is started from its folder,
// otherwise the source tree it was built from.
fs::path FindAssets() {
  // An empty variable counts as unset. A non-empty one is returned as it is, without a look for
  // the catalog.
  if (const char* env = std::getenv("WRENFOLD_ASSETS"); env && *env) return env;
  // The error_code overloads keep a file system error from throwing; a failed test just falls
  // through to the source tree.
  std::error_code ec;
  if (fs::is_regular_file("assets/catalog.json", ec)) return fs::absolute("assets", ec);
  return fs::path(WF_SOURCE_DIR) / "assets";
}

}  // namespace

App::App(CommandLine opts) : options(std::move(opts)) {}

int App::Run() {
  if (!SetUpFolders()) return 1;
  if (!options.scriptPath.empty()) {
    std::string error;
    if (!script.LoadFile(options.scriptPath, error)) {
      wf::Log::Error(error);
      return 2;
    }
  }
  if (!OpenRenderer()) return 1;
  if (!options.headless) wf::AudioSystem::Instance().OpenDevice();
  wf::EventSystem::Instance().Install();
  wf::SceneRenderer::Install();

  // Fixed before the scene is built, so random draws during the build can already follow the seed.
  if (options.seed) RunSeed::Fix(*options.seed);
  BuildScene();

  // The build may have reported a failure, in which case no frame runs. The second query below
  // also catches a failure reported during a frame.
  if (!wf::StartFailure::Reported()) RunFrames();
  const bool cannotStart = wf::StartFailure::Reported();
  if (cannotStart) wf::StartFailure::Tell(!options.headless);
  Finish();
  return cannotStart ? kCannotStart : 0;
}

void App::RunFrames() {
  wf::Engine& engine = engine.Instance();
  if (options.headless) {
    const int frames = options.frames > 0 ? options.frames : kDefaultHeadlessFrames;
    for (int i = 0; i < frames && !engine.IsQuitRequested() && !wf::StartFailure::Reported(); ++i) {
      script.RunFrame(frame);
      engine.StepFrame(kHeadlessStep);
      ++frame;
    }
  } else {
    // Engine::Run owns the loop here, so the script and the frame limit are served from this hook.
    engine.AddFrameHook([this] { OnFrame(); });
    engine.Run();
  }
}

bool App::SetUpFolders() {
  if (!options.dataDir.empty()) wf::Paths::SetDataFolder(fs::absolute(options.dataDir));
  // The data folder must exist before the log is opened, since the log file lies in it. A missing
  // log file is only a warning.
  if (!wf::Paths::EnsureFolder(wf::Paths::DataFolder())) {
    wf::Log::Error("cannot create the data folder " + wf::Paths::DataFolder().string());
    return false;
  }
  if (!wf::Log::OpenFile((wf::Paths::DataFolder() / "wrenfold.log").string())) {
    wf::Log::Warning("cannot open the log file; logging to the terminal only");
  }
  wf::Paths::SetAssetsFolder(FindAssets());
  wf::Settings::Load();
  // --dev wins over both settings files, as the environment does.
  if (options.dev) setenv(wf::Settings::EnvironmentName(wf::Settings::kDevelopmentMode).c_str(), "1", 1);
  wf::Prefs::Load(wf::Paths::PrefsFile());
  return true;
}

bool App::OpenRenderer() {
  wf::RendererOptions render;
  render.backend = options.headless ? wf::RenderBackend::Offscreen : wf::RenderBackend::Window;
  if (options.headless) {
    render.windowWidth = wf::Renderer::kDesignWidth;
    render.windowHeight = wf::Renderer::kDesignHeight;
    render.paintEveryFrame = options.paintEveryFrame;
  } else {
    render.fitDesktop = true;
  }
  // Without a window there is nothing to play on, so that case fails. A headless run goes on
  // without drawing.
  if (!wf::Renderer::Instance().Init(render)) {
    if (!options.headless) {
      std::fprintf(stderr,
                   "wrenfold: cannot open a window: %s.\n"
                   "To run without a window, use --headless, for example:\n"
                   "  wrenfold --headless --frames 120 --screenshot wrenfold.png\n",
                   wf::Renderer::Instance().LastError().c_str());
      return false;
    }
    wf::Log::Warning("offscreen rendering is not available; running without drawing");
  }
  return true;
}

void App::BuildScene() {
  if (options.gallery) {
    UITheme::InstallControlColors();
    wf::WidgetGallery::Build();
    return;
  }
  if (!wf::AssetLoader::Instance().LoadDefaultCatalog()) {
    wf::StartFailure::Report("the asset catalog in " + wf::Paths::AssetsFolder().string() + " could not be read");
    return;
  }
  GameSceneBuilder::Build(WF_VERSION);
}

void App::OnFrame() {
  if (wf::StartFailure::Reported()) wf::Engine::Instance().Quit();
  script.RunFrame(frame);
  ++frame;
  // The counter was just raised: with a limit of 2, the calls for frames 0 and 1 run and the
  // second asks to quit.
  if (options.frames > 0 && frame >= options.frames) wf::Engine::Instance().Quit();
}

void App::Finish() {
  if (!options.screenshotPath.empty()) {
    // Must come before Shutdown, while the renderer still has a picture to save.
    if (wf::Renderer::Instance().SaveScreenshot(options.screenshotPath)) {
      wf::Log::Info("screenshot written to " + options.screenshotPath);
    }
  }
  wf::Engine::Instance().Reset();
  if (options.seed) RunSeed::Release();
  wf::Renderer::Instance().Shutdown();
  wf::Log::CloseFile();
}

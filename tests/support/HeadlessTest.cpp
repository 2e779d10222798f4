#include "tests/support/HeadlessTest.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace wf::test {

namespace {

std::vector<void (*)()>& TearDownSteps() {
  static std::vector<void (*)()> steps;
  return steps;
}

}  // namespace

void HeadlessTest::AddTearDownStep(void (*step)()) { TearDownSteps().push_back(step); }

void HeadlessTest::SetUp() {
  Engine::Instance().Reset();
  EventSystem::Instance().Reset();
  AudioSystem::Instance().SetBackend(std::make_unique<SilentAudioBackend>());
  Random::Seed(kSeed);
  ParticleSystem::SeedParticleRandom(kSeed);

  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = std::string("wrenfold_") + info->test_suite_name() + "_" + info->name();
  std::replace_if(folder.begin(), folder.end(), [](char c) { return c == '/' || c == ' '; }, '_');
  dataFolder = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(dataFolder);
  Paths::SetDataFolder(dataFolder);
  Paths::EnsureFolder(dataFolder);
  Paths::SetAssetsFolder(std::filesystem::path(WF_SOURCE_DIR) / "assets");
  Prefs::Load(Paths::PrefsFile());
  // No test reaches a cloud server it did not start itself (port 9 refuses at once).
  setenv(Settings::EnvironmentName(Settings::kCloudUrl).c_str(), "http://127.0.0.1:9/", 1);

  logged.clear();
  Log::SetStderrEnabled(false);
  Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });

  EventSystem::Instance().Install();
}

void HeadlessTest::TearDown() {
  Engine::Instance().Reset();
  EventSystem::Instance().Reset();
  AssetLoader::Instance().ClearCache();
  for (void (*step)() : TearDownSteps()) step();
  Text::SetDefaultSpriteSheet(nullptr);
  if (rendererOpened) Renderer::Instance().Shutdown();
  Log::SetSink({});
  Log::SetStderrEnabled(true);
  std::error_code ec;
  std::filesystem::remove_all(dataFolder, ec);
}

void HeadlessTest::UseOffscreenRenderer() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  RendererOptions options;
  options.backend = RenderBackend::Offscreen;
  options.windowWidth = Renderer::kDesignWidth;
  options.windowHeight = Renderer::kDesignHeight;
  ASSERT_TRUE(Renderer::Instance().Init(options));
  rendererOpened = true;
  SceneRenderer::Install();
}

bool HeadlessTest::UseCatalog(const std::filesystem::path& catalogFile) {
  return AssetLoader::Instance().LoadCatalog(catalogFile);
}

bool HeadlessTest::UseShippedCatalog() {
  return UseCatalog(std::filesystem::path(WF_SOURCE_DIR) / "assets/catalog.json");
}

void HeadlessTest::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Instance().StepFrame(kFrameStep);
}

void HeadlessTest::AdvanceSeconds(float seconds) {
  const double end = Time::RealtimeSinceStart() + seconds - 1e-6;
  while (Time::RealtimeSinceStart() < end) Engine::Instance().StepFrame(kFrameStep);
}

void HeadlessTest::Press(Vec2 design) { EventSystem::Instance().InjectPointerDown(design); }
void HeadlessTest::MoveTo(Vec2 design) { EventSystem::Instance().InjectPointerMove(design); }
void HeadlessTest::Release(Vec2 design) { EventSystem::Instance().InjectPointerUp(design); }

void HeadlessTest::Click(Vec2 design) {
  Press(design);
  Release(design);
}

void HeadlessTest::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  StepFrames(1);
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    StepFrames(1);
  }
  Release(to);
}

GameObject* HeadlessTest::FindObject(std::string_view name) const { return GameObject::Find(name); }

bool HeadlessTest::Logged(std::string_view text) const {
  return std::any_of(logged.begin(), logged.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

SilentAudioBackend& HeadlessTest::Audio() const {
  SilentAudioBackend* silent = AudioSystem::Instance().GetSilentBackend();
  if (!silent) throw std::logic_error("the silent audio backend is not installed");
  return *silent;
}

std::vector<std::string> HeadlessTest::PlayedClips() const {
  std::vector<std::string> names;
  for (const auto& record : Audio().GetRecords()) names.push_back(record.clipName);
  return names;
}

bool HeadlessTest::SaveScreenshot(const std::filesystem::path& file) const {
  return Renderer::Instance().SaveScreenshot(file.string());
}

}  // namespace wf::test

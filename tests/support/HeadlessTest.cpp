/*
 * Gives each test a game engine without a window: reset singletons, fixed random seeds, its own
 * data folder, silent audio and a captured log. Time moves only when a test steps frames, always
 * by the same kFrameStep, and pointer input is injected into the event system between those steps.
 * A test that needs pictures calls UseOffscreenRenderer first; the capture helpers then compare
 * frames to find where objects are drawn. Since the singletons are shared by the whole process,
 * TearDown has to undo what SetUp and the test changed.
 */
#include "tests/support/HeadlessTest.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Canvas.h"
#include "platform/render/Graphic.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace wf::test {

namespace {

// The list lives inside the function so that it exists by the first call, even when a step is
// registered while another source file's globals are being initialised.
std::vector<void (*)()>& TearDownSteps() {
  static std::vector<void (*)()> steps;
  return steps;
}

// Below this a channel's change is the rounding of a shape that moved by a hair.
constexpr int kChannelTolerance = 8;

// The box, in design units, of the pixels in which the middle frame differs from both of the
// frames drawn around it: what a change that lasts (a card settling, a fade ending) does to
// the picture in either interval is left out.
std::optional<HeadlessTest::DrawnArea> ChangedBox(const Texture& before, const Texture& middle, const Texture& after) {
  const SDL_Surface* sa = before.Surface();
  const SDL_Surface* sm = middle.Surface();
  const SDL_Surface* sb = after.Surface();
  const int width = middle.Width(), height = middle.Height();
  // The loops below read all three surfaces with the middle frame's size, so a missing surface or
  // a different size ends here.
  if (sa == nullptr || sm == nullptr || sb == nullptr || before.Width() != width || after.Width() != width ||
      before.Height() != height || after.Height() != height) {
    return std::nullopt;
  }
  // Rows are found through pitch, which may be larger than width * 4 when a surface pads its rows.
  const auto row = [](const SDL_Surface* surface, int y) {
    return static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  };
  // Compares the first three of a pixel's four bytes and ignores the fourth. A difference of 8 is
  // still equal; 9 is a change.
  const auto differs = [](const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(a[c] - b[c]) > kChannelTolerance) return true;
    }
    return false;
  };
  // The box starts inside out, so the first changed pixel sets all four sides. right stays -1 when
  // nothing changed.
  int left = width, top = height, right = -1, bottom = -1;
  long changed = 0;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* ra = row(sa, y);
    const std::uint8_t* rm = row(sm, y);
    const std::uint8_t* rb = row(sb, y);
    // A row identical to either neighbour frame cannot hold a pixel that differs from both, so it
    // is skipped without looking at its pixels.
    if (std::memcmp(ra, rm, rowBytes) == 0 || std::memcmp(rb, rm, rowBytes) == 0) continue;
    for (int x = 0; x < width; ++x) {
      if (!differs(ra + x * 4, rm + x * 4) || !differs(rb + x * 4, rm + x * 4)) continue;
      ++changed;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  const Vec2 topLeft = Renderer::FrameToDesign({static_cast<float>(left), static_cast<float>(top)});
  // The + 1 turns the last changed pixel into its far edge: a single pixel at x = 10 spans 10 to
  // 11 and not zero width.
  const Vec2 bottomRight = Renderer::FrameToDesign({static_cast<float>(right + 1), static_cast<float>(bottom + 1)});
  // Design y grows upwards while frame rows grow downwards, so the rectangle starts at the bottom
  // edge and its height is top minus bottom. The second value stays a count of frame pixels, not
  // of design units.
  return HeadlessTest::DrawnArea{Rect{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y},
                                 static_cast<float>(changed)};
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") size " + std::to_string(r.width) + " x " +
         std::to_string(r.height);
}

}  // namespace

void HeadlessTest::AddTearDownStep(void (*step)()) { TearDownSteps().push_back(step); }

void HeadlessTest::SetUp() {
  Engine::Instance().Reset();
  EventSystem::Instance().Reset();
  AudioSystem::Instance().SetBackend(std::make_unique<SilentAudioBackend>());
  // Game and particles draw from separate generators, so both are seeded to make runs repeat.
  Random::Seed(kSeed);
  ParticleSystem::SeedParticleRandom(kSeed);

  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = std::string("wrenfold_") + info->test_suite_name() + "_" + info->name();
  // Names of parameterised tests contain slashes, which would make nested folders: suite A/B with
  // test C/0 becomes wrenfold_A_B_C_0.
  std::replace_if(folder.begin(), folder.end(), [](char c) { return c == '/' || c == ' '; }, '_');
  dataFolder = std::filesystem::temp_directory_path() / folder;
  // Clears what an interrupted earlier run may have left. Prefs are loaded further down, once the
  // paths point to this folder, so they never come from the player's own data.
  std::filesystem::remove_all(dataFolder);
  Paths::SetDataFolder(dataFolder);
  Paths::EnsureFolder(dataFolder);
  Paths::SetAssetsFolder(std::filesystem::path(WF_SOURCE_DIR) / "assets");
  Prefs::Load(Paths::PrefsFile());
  // No test reaches a cloud server it did not start itself (port 9 refuses at once).
  setenv(Settings::EnvironmentName(Settings::kCloudUrl).c_str(), "http://127.0.0.1:9/", 1);

  logged.clear();
  Log::SetStderrEnabled(false);
  // The sink writes into this fixture's logged list, so TearDown must remove it before the fixture
  // is destroyed.
  Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });

  EventSystem::Instance().Install();
}

void HeadlessTest::TearDown() {
  Engine::Instance().Reset();
  EventSystem::Instance().Reset();
  AssetLoader::Instance().ClearCache();
  // A catalog a test chose is never the next test's.
  AssetLoader::Instance().SetCatalog(AssetCatalog{});
  // Registered steps run after every test, in the order in which they were added, and are never
  // removed from the list.
  for (void (*step)() : TearDownSteps()) step();
  Text::SetDefaultSpriteSheet(nullptr);
  // Only tests that opened the renderer shut it down. This comes after the engine reset and the
  // cache clearing.
  if (rendererOpened) Renderer::Instance().Shutdown();
  Log::SetSink({});
  Log::SetStderrEnabled(true);
  std::error_code ec;
  // With an error code the removal does not throw, so a file that cannot be deleted does not fail
  // the test.
  std::filesystem::remove_all(dataFolder, ec);
}

void HeadlessTest::UseOffscreenRenderer() {
  // SDL reads this variable when its video part starts, so it has to be set before Init.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  RendererOptions options;
  options.backend = RenderBackend::Offscreen;
  options.windowWidth = Renderer::kDesignWidth;
  options.windowHeight = Renderer::kDesignHeight;
  // A failed assertion returns from this method only. rendererOpened then stays false and TearDown
  // skips the shutdown, but the calling test goes on unless it checks for the failure.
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
  // Runs whole frames until the time is reached, so it may overshoot by part of a frame. The small
  // allowance keeps rounding in the summed steps from costing an extra frame when seconds is an
  // exact number of them.
  const double end = Time::RealtimeSinceStart() + seconds - 1e-6;
  while (Time::RealtimeSinceStart() < end) Engine::Instance().StepFrame(kFrameStep);
}

void HeadlessTest::Press(Vec2 design) { EventSystem::Instance().InjectPointerDown(design); }
void HeadlessTest::MoveTo(Vec2 design) { EventSystem::Instance().InjectPointerMove(design); }
void HeadlessTest::Release(Vec2 design) { EventSystem::Instance().InjectPointerUp(design); }

// Both events are injected with no frame between them; whatever the click starts over time needs
// StepFrames afterwards.
void HeadlessTest::Click(Vec2 design) {
  Press(design);
  Release(design);
}

void HeadlessTest::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  StepFrames(1);
  // At least one step avoids a division by zero. As i runs up to steps, the last move lands on the
  // target: 4 steps visit 0.25, 0.5, 0.75 and 1 of the way. A frame follows the press and each
  // move, but none follows the release.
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
  // Throwing makes a test that replaced the backend fail with a clear reason instead of
  // dereferencing null.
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

// Hides one object at a time and compares the frames before, during and after. Each object's last
// frame serves as the next one's first, so n objects cost 2n frames of game time and 2n + 1
// captures. Entry i of the result belongs to object i, and is empty when nothing visible changed
// or a capture failed.
std::vector<std::optional<HeadlessTest::DrawnArea>> HeadlessTest::DrawnAreas(const std::vector<GameObject*>& objects) {
  std::vector<std::optional<DrawnArea>> areas;
  std::shared_ptr<Texture> shown = Renderer::Instance().CaptureFrame();
  for (GameObject* object : objects) {
    // Its graphics are switched off rather than the object itself, which would tell the game
    // (components disabled, routines stopped).
    std::vector<Graphic*> graphics = object->GetComponentsInChildren<Graphic>();
    // Graphics that were already off are left out, or the restore below would switch them on.
    std::erase_if(graphics, [](const Graphic* graphic) { return !graphic->IsEnabled(); });
    for (Graphic* graphic : graphics) graphic->SetEnabled(false);
    StepFrames(1);
    const std::shared_ptr<Texture> hidden = Renderer::Instance().CaptureFrame();
    for (Graphic* graphic : graphics) graphic->SetEnabled(true);
    StepFrames(1);
    std::shared_ptr<Texture> shownAgain = Renderer::Instance().CaptureFrame();
    areas.push_back(shown && hidden && shownAgain ? ChangedBox(*shown, *hidden, *shownAgain) : std::nullopt);
    shown = std::move(shownAgain);
  }
  return areas;
}

// Gives the upright box around the object's rectangle in design units. All four corners are
// transformed because rotation can make any of them the extreme one: a 100 x 50 rectangle turned
// by 90 degrees gives a 50 x 100 box. An object without a RectTransform gives an empty rectangle.
Rect HeadlessTest::DesignRect(const GameObject& object) {
  const RectTransform* rect = object.GetRectTransform();
  if (rect == nullptr) return {};
  const Affine2D toDesign = Canvas::LocalToDesign(object);
  const Rect local = rect->GetRect();
  Vec2 low = toDesign.Apply(local.Min());
  Vec2 high = low;
  for (const Vec2 corner : {local.Max(), Vec2{local.x, local.YMax()}, Vec2{local.XMax(), local.y}}) {
    const Vec2 p = toDesign.Apply(corner);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

::testing::AssertionResult HeadlessTest::DrawnOver(const std::optional<DrawnArea>& area, const Rect& place,
                                                   float margin, float covered) {
  const std::optional<Rect> drawn = area ? std::optional<Rect>(area->box) : std::nullopt;
  if (!drawn) return ::testing::AssertionFailure() << "nothing is drawn for " << Describe(place);
  // The drawing may overhang place by margin on each side, yet must reach the fraction covered of
  // its width and height. With a place 100 wide, margin 2 and covered 0.5, it may stick out 2
  // units left and right and must be at least 50 wide.
  const bool inside = drawn->XMin() >= place.XMin() - margin && drawn->XMax() <= place.XMax() + margin &&
                      drawn->YMin() >= place.YMin() - margin && drawn->YMax() <= place.YMax() + margin;
  const bool spans = drawn->width >= place.width * covered && drawn->height >= place.height * covered;
  if (inside && spans) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn at " << Describe(*drawn) << ", expected over " << Describe(place);
}

// A rough test for whether a picture is more than one flat colour. It samples 19 columns by 11
// rows, so the result lies between 0 and 209, and a failed capture also gives 0. A sample counts
// when its red, green and blue differences from the corner pixel add up to more than 0.1.
int HeadlessTest::SamplesUnlikeTheCorner() const {
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  if (!frame) return 0;
  int differing = 0;
  const Color corner = frame->GetPixel(4, 4);
  for (int y = 20; y < 1080; y += 97) {
    for (int x = 20; x < 1920; x += 101) {
      const Color c = frame->GetPixel(x, y);
      if (std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.1f) ++differing;
    }
  }
  return differing;
}

}  // namespace wf::test

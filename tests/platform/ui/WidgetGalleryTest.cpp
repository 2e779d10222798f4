/*
 * Draws the whole widget gallery on a 1920 by 1080 offscreen renderer, then checks the captured
 * picture and the gallery's answers to injected wheel and pointer events. The picture is judged by
 * sampled colours, not against a stored image. Engine, event system and renderer are shared
 * instances, so the fixture resets them around the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <tuple>

#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetGallery.h"

namespace wf::test {
namespace {

class WidgetGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument replaces a value already in the environment. SDL reads the variable when
    // its video starts, so this has to come before Init.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Instance().Reset();
    EventSystem::Instance().Reset();
    RendererOptions options;
    options.backend = RenderBackend::Offscreen;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(Renderer::Instance().Init(options));
    EventSystem::Instance().Install();
    SceneRenderer::Install();
  }
  void TearDown() override {
    EventSystem::Instance().Reset();
    Engine::Instance().Reset();
    Renderer::Instance().Shutdown();
  }
};

TEST_F(WidgetGalleryTest, DrawsAFullScreenAndAnswersThePointer) {
  GameObject* gallery = WidgetGallery::Build();
  for (int i = 0; i < 5; ++i) Engine::Instance().StepFrame(1.0f / 60.0f);
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / "wf_widget_gallery.png";
  ASSERT_TRUE(Renderer::Instance().SaveScreenshot(shot.string()));

  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(frame);
  std::set<std::tuple<int, int, int>> colours;
  int bright = 0;
  // Every fourth pixel both ways is enough: a 1920 by 1080 frame gives 480 x 270 = 129600 samples.
  for (int y = 0; y < frame->Height(); y += 4) {
    for (int x = 0; x < frame->Width(); x += 4) {
      const Color c = frame->GetPixel(x, y);
      // Channels are cut to whole steps of 1/31, so 0.50 and 0.51 both become 15 and near-equal
      // shades count once.
      colours.insert({static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)});
      // The three channels must average above 0.8.
      if (c.r + c.g + c.b > 2.4f) ++bright;
    }
  }
  // Panels, accents and anti-aliased text give many colours; light text gives bright pixels.
  EXPECT_GT(colours.size(), 200u);
  EXPECT_GT(bright, 500);

  // The list scrolls under the wheel, and the status line reports a pressed button.
  ScrollRect* list = gallery->GetComponentInChildren<ScrollRect>();
  ASSERT_NE(list, nullptr);
  const float before = list->GetVerticalNormalizedPosition();
  EventSystem::Instance().InjectWheel({-65, -50}, {0, -3});
  EXPECT_LT(list->GetVerticalNormalizedPosition(), before);

  Text* status = gallery->FindChild("Controls/StatusStrip/Status")->GetComponent<Text>();
  EventSystem::Instance().InjectPointerDown({-815, 195});
  EventSystem::Instance().InjectPointerUp({-815, 195});
  EXPECT_NE(status->GetText().find("Start"), std::string::npos);
}

}  // namespace
}  // namespace wf::test

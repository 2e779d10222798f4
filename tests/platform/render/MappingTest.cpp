/*
 * Checks the conversions between the 1920 x 1080 design frame, window pixels and camera world
 * units. Design coordinates start in the middle with y up and screen coordinates at the top-left
 * with y down, so a conversion flips y as well as scaling and shifting. The letterbox tests pass
 * the window size in and need no renderer, while the fixture tests use the size the renderer holds
 * and then go through a camera. The choice of main camera is state shared across tests, so those
 * tests rely on the fixture's engine reset.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

struct LetterboxCase {
  const char* name;
  Vec2 screen;
  Rect viewport;  // top-left corner and size, screen pixels
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, DesignFrameFitsCentredWithBars) {
  const LetterboxCase& c = GetParam();
  // The scale is the smaller of width / 1920 and height / 1080, and the space left over is split
  // evenly between two bars. For 1000 x 1000 it is 1000 / 1920, so the frame is 562.5 pixels high
  // and each bar (1000 - 562.5) / 2 = 218.75.
  const Rect vp = Renderer::ViewportFor(c.screen);
  EXPECT_NEAR(vp.x, c.viewport.x, 1e-3);
  EXPECT_NEAR(vp.y, c.viewport.y, 1e-3);
  EXPECT_NEAR(vp.width, c.viewport.width, 1e-3);
  EXPECT_NEAR(vp.height, c.viewport.height, 1e-3);

  // Design corners land on the viewport corners; the centre on its centre.
  const Vec2 topLeft = Renderer::DesignToScreen({-960, 540}, c.screen);
  const Vec2 bottomRight = Renderer::DesignToScreen({960, -540}, c.screen);
  const Vec2 centre = Renderer::DesignToScreen({0, 0}, c.screen);
  EXPECT_NEAR(topLeft.x, vp.x, 1e-3);
  EXPECT_NEAR(topLeft.y, vp.y, 1e-3);
  EXPECT_NEAR(bottomRight.x, vp.XMax(), 1e-3);
  EXPECT_NEAR(bottomRight.y, vp.YMax(), 1e-3);
  EXPECT_NEAR(centre.x, c.screen.x / 2, 1e-3);
  EXPECT_NEAR(centre.y, c.screen.y / 2, 1e-3);

  // The way back divides by the scale, about 0.17 for the 333-pixel window, which magnifies
  // rounding errors; hence the wider tolerance.
  for (Vec2 design : {Vec2(123.5f, -77.25f), Vec2(-960, -540), Vec2(400, 539)}) {
    const Vec2 back = Renderer::ScreenToDesign(Renderer::DesignToScreen(design, c.screen), c.screen);
    EXPECT_NEAR(back.x, design.x, 1e-2);
    EXPECT_NEAR(back.y, design.y, 1e-2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LetterboxTest,
    ::testing::Values(LetterboxCase{"exact", {1920, 1080}, {0, 0, 1920, 1080}},
                      LetterboxCase{"half", {960, 540}, {0, 0, 960, 540}},
                      LetterboxCase{"square", {1000, 1000}, {0, 218.75f, 1000, 562.5f}},
                      LetterboxCase{"wide", {2561, 1080}, {320.5f, 0, 1920, 1080}},
                      LetterboxCase{"odd", {801, 601}, {0, 75.21875f, 801, 450.5625f}},
                      LetterboxCase{"portrait", {333, 999}, {0, 405.84375f, 333, 187.3125f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxPoint, BarsMapOutsideTheDesignFrame) {
  // The top bar is 218.75 pixels high, so y = 10 lies inside it and maps to about 540 + 208.75 /
  // 0.5208 = 941. Clamping the result to the frame would break this.
  const Vec2 design = Renderer::ScreenToDesign({500, 10}, {1000, 1000});
  EXPECT_GT(design.y, 540);
}

using RendererMappingTest = RenderTest;

TEST_F(RendererMappingTest, WindowSizeDrivesTheMapping) {
  Renderer& renderer = Renderer::Instance();
  EXPECT_EQ(renderer.ScreenSize(), Vec2(960, 540));
  renderer.SetScreenSize(801, 601);
  EXPECT_EQ(renderer.ScreenSize(), Vec2(801, 601));
  const Vec2 screen = renderer.DesignToScreen({0, 540});
  EXPECT_NEAR(screen.x, 400.5f, 1e-3);
  EXPECT_NEAR(screen.y, 75.21875f, 1e-3);
  const Vec2 design = renderer.ScreenToDesign({400.5f, 75.21875f});
  EXPECT_NEAR(design.y, 540, 1e-2);
}

TEST_F(RendererMappingTest, CameraConvertsWorldUnitsToDesignUnits) {
  // No camera: one at the origin seeing 10.8 units of height.
  EXPECT_EQ(Camera::Main(), nullptr);
  // 10.8 world units over 1080 design units make 100 design units per world unit; z plays no part.
  Vec2 d = Camera::CurrentWorldToDesign(Vec3(1.5f, -2, 7));
  EXPECT_NEAR(d.x, 150, 1e-3);
  EXPECT_NEAR(d.y, -200, 1e-3);

  GameObject* obj = GameObject::Create("Camera");
  obj->GetTransform()->SetPosition({2, 1, -10});
  Camera* camera = obj->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  d = camera->WorldToDesign({2, 1, 0});
  EXPECT_NEAR(d.x, 0, 1e-3);
  EXPECT_NEAR(d.y, 0, 1e-3);
  d = camera->WorldToDesign({11.6f, 6.4f, 0});  // the top-right corner of the view
  EXPECT_NEAR(d.x, 960, 1e-2);
  EXPECT_NEAR(d.y, 540, 1e-2);
  const Vec3 w = camera->DesignToWorld({-960, -540});
  EXPECT_NEAR(w.x, 2 - 9.6f, 1e-3);
  EXPECT_NEAR(w.y, 1 - 5.4f, 1e-3);

  // The size is half the visible height, so 2.7 shows 5.4 units and a world unit becomes 1080 /
  // 5.4 = 200 design units.
  camera->orthographicSize = 2.7f;  // zoomed in twice
  d = camera->WorldToDesign({3, 1, 0});
  EXPECT_NEAR(d.x, 200, 1e-3);

  // Through the window: the 960 x 540 window shows the frame at half size.
  camera->orthographicSize = Camera::kDefaultOrthographicSize;
  const Vec2 screen = camera->WorldToScreen({2, 1, 0});
  EXPECT_NEAR(screen.x, 480, 1e-3);
  EXPECT_NEAR(screen.y, 270, 1e-3);
  const Vec3 back = camera->ScreenToWorld({960, 0});
  EXPECT_NEAR(back.x, 11.6f, 1e-3);
  EXPECT_NEAR(back.y, 6.4f, 1e-3);

  obj->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RendererMappingTest, MainCameraIsTheFirstEnabled) {
  Camera* first = GameObject::Create("A")->AddComponent<Camera>();
  Camera* second = GameObject::Create("B")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  // Enabling a camera again queues it behind those already enabled, so first gets the role back
  // only after second has gone.
  first->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), second);
  GameObject::Destroy(second->GetGameObject());
  Engine::Instance().StepFrame(0.0f);
  EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace wf::test

// A window frame that shows nothing new is neither drawn nor presented, whether the CPU painter
// or SDL's renderer draws it; any change of colour, alpha or text is. The window is a hidden
// one of SDL's offscreen video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/loop/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace wf::test {
namespace {

class WindowFrameTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Engine::Instance().Reset();
    // Video and the GL library stay loaded to the end of the process, so that the leak checker
    // can still name the driver libraries that keep memory until exit.
    static const bool pinned = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    if (!pinned) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    RendererOptions options;
    options.backend = RenderBackend::Window;
    options.allowInvisibleWindow = true;
    options.windowWidth = 480;
    options.windowHeight = 270;
    if (!Renderer::Instance().Init(options)) GTEST_SKIP() << "no window on this machine";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Renderer::Instance().SdlRenderer(), &info);
    if (std::string(info.name) != GetParam()) GTEST_SKIP() << GetParam() << " is not available, only " << info.name;
    SceneRenderer::Install();
  }
  void TearDown() override {
    Engine::Instance().Reset();
    Renderer::Instance().Shutdown();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }

  // Steps a frame and tells whether it was drawn.
  static bool Drawn() {
    const int before = Renderer::Instance().FrameCount();
    Engine::Instance().StepFrame(1 / 60.0f);
    return Renderer::Instance().FrameCount() == before + 1;
  }

  static Color PixelAt(Vec2 design) {
    const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
    const Vec2 p = Renderer::DesignToFrame(design);
    return frame ? frame->GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)) : Color{};
  }
  static Color CentrePixel() { return PixelAt({0.0f, 0.0f}); }
};

TEST_P(WindowFrameTest, OnlyFramesThatChangeAreDrawn) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->GetRectTransform()->SetSize({1920, 1080});
  canvas->AddComponent<Canvas>();
  GameObject* square = GameObject::CreateUI("Square", canvas);
  square->GetRectTransform()->SetSize({400, 400});
  auto* image = square->AddComponent<Image>();
  image->color = Color(1, 0, 0, 1);
  GameObject* label = GameObject::CreateUI("Label", canvas);
  label->GetRectTransform()->SetSize({600, 80});
  label->GetRectTransform()->SetAnchoredPosition({0, 300});
  auto* text = label->AddComponent<Text>();
  text->SetText("12");

  EXPECT_TRUE(Drawn());
  EXPECT_FALSE(Drawn());
  EXPECT_FALSE(Drawn());
  EXPECT_GT(CentrePixel().r, 0.95f) << "the window keeps the last frame";

  image->color = Color(0, 0, 1, 1);
  EXPECT_TRUE(Drawn()) << "a colour";
  EXPECT_GT(CentrePixel().b, 0.95f);
  EXPECT_FALSE(Drawn());
  image->color = Color(0, 0, 1, 0.5f);
  EXPECT_TRUE(Drawn()) << "an alpha";
  EXPECT_FALSE(Drawn());
  text->SetText("13");
  EXPECT_TRUE(Drawn()) << "a text";
  EXPECT_FALSE(Drawn());
  Renderer::Instance().Invalidate();
  EXPECT_TRUE(Drawn()) << "an uncovered window";
}

// A frame kept from the last one is never shown in place of a new one: a square that moves and
// turns half clear leaves its old place cleared, lies over what is below, and the square that
// stayed is still there.
TEST_P(WindowFrameTest, AMovedSquareLeavesNothingBehind) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->GetRectTransform()->SetSize({1920, 1080});
  canvas->AddComponent<Canvas>();
  auto square = [&](const char* name, Vec2 at, Color color) {
    GameObject* object = GameObject::CreateUI(name, canvas);
    object->GetRectTransform()->SetSize({200, 200});
    object->GetRectTransform()->SetAnchoredPosition(at);
    object->AddComponent<Image>()->color = color;
    return object;
  };
  GameObject* moving = square("Moving", {-500, 0}, Color(1, 0, 0, 1));
  square("Still", {500, 0}, Color(0, 1, 0, 1));
  const Color clear = RendererOptions{}.clearColor;

  EXPECT_TRUE(Drawn());
  moving->GetRectTransform()->SetAnchoredPosition({0, 300});
  moving->GetComponent<Image>()->color = Color(0, 0, 1, 0.5f);
  EXPECT_TRUE(Drawn());
  const Color left = PixelAt({-500, 0}), top = PixelAt({0, 300}), right = PixelAt({500, 0});
  EXPECT_NEAR(left.r, clear.r, 0.01f) << "the old place is cleared";
  EXPECT_NEAR(left.b, clear.b, 0.01f);
  EXPECT_NEAR(top.b, (1.0f + clear.b) / 2, 0.02f) << "the new place is painted over what lies below";
  EXPECT_NEAR(top.r, clear.r / 2, 0.02f);
  EXPECT_GT(right.g, 0.95f) << "the unchanged square is kept";
}

INSTANTIATE_TEST_SUITE_P(Paths, WindowFrameTest, ::testing::Values("software", "opengl"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wf::test

#pragma once
// Shared pieces of the render tests: a fresh engine and an offscreen renderer per test, helpers to
// build canvas objects and to read the drawn frame at design coordinates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Random.h"

namespace wf::test {

inline ::testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 0.03f) {
  const bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                  std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << ") expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Instance().Reset();
    Random::Seed(1234);
    RendererOptions options;
    options.backend = RenderBackend::Offscreen;
    options.windowWidth = 960;
    options.windowHeight = 540;
    options.clearColor = Color::Black();
    ASSERT_TRUE(Renderer::Instance().Init(options));
  }
  void TearDown() override {
    Engine::Instance().Reset();
    Renderer::Instance().Shutdown();
  }

  static GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* root = GameObject::CreateUI(name);
    root->GetRectTransform()->SetSize({1920, 1080});
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
  }
  // An image whose rectangle is centred at centre (parent units).
  static Image* MakeImage(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color) {
    GameObject* obj = GameObject::CreateUI(name, parent);
    obj->GetRectTransform()->SetSize(size);
    obj->GetRectTransform()->SetAnchoredPosition(centre);
    Image* image = obj->AddComponent<Image>();
    image->color = color;
    return image;
  }
  // Draws one frame and keeps it for PixelAt.
  void Render() {
    SceneRenderer::RenderFrame();
    frame = Renderer::Instance().CaptureFrame();
    ASSERT_TRUE(frame);
  }
  // The drawn pixel whose centre is nearest the design point.
  Color PixelAt(Vec2 design) const {
    const Vec2 f = Renderer::DesignToFrame(design);
    return frame->GetPixel(static_cast<int>(f.x), static_cast<int>(f.y));
  }
  static std::filesystem::path TempPath(const std::string& file) {
    const auto dir = std::filesystem::temp_directory_path() / "wf_render_tests";
    std::filesystem::create_directories(dir);
    return dir / file;
  }

  std::shared_ptr<Texture> frame;
};

}  // namespace wf::test

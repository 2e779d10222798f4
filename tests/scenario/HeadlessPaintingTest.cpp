// Headless runs paint only the frames that are read back; everything else (scene, layout, texts,
// animations) still runs every frame, so the picture read at the end is the one a run painting
// every frame gives. Played twice from the program's own scene with the shipped content: the
// menu's opening, a new game, a passive chosen, and the board's first second.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "app/GameSceneBuilder.h"
#include "board/MainGame.h"
#include "core/GameManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "presentation/PopUpView.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

class HeadlessPaintingTest : public HeadlessTest {
 protected:
  void TearDown() override {
    HeadlessTest::TearDown();
    Renderer::Instance().Shutdown();
  }

  // The same start of a run each time (same seed, an empty data folder); the last frame's pixels.
  std::vector<std::uint8_t> Play(bool paintEveryFrame) {
    Engine::Instance().Reset();
    EventSystem::Instance().Reset();
    EventSystem::Instance().Install();
    AssetLoader::Instance().ClearCache();
    SpriteAssets::ClearCache();
    Text::SetDefaultSpriteSheet(nullptr);
    std::filesystem::remove_all(DataFolder());
    Paths::EnsureFolder(DataFolder());
    Prefs::Load(Paths::PrefsFile());
    Random::Seed(kSeed);
    RendererOptions options;
    options.backend = RenderBackend::Offscreen;
    options.windowWidth = Renderer::kDesignWidth;
    options.windowHeight = Renderer::kDesignHeight;
    options.paintEveryFrame = paintEveryFrame;
    EXPECT_TRUE(Renderer::Instance().Init(options));
    SceneRenderer::Install();

    EXPECT_TRUE(UseShippedCatalog());
    GameManager* game = GameSceneBuilder::Build(GameManager::version);
    StepFrames(90);
    ClickOn(game, View::GameMenu, "Buttons/NewGame");
    StepFrames(60);
    ClickOn(game, View::CreateCharacter, "Choose1");
    ClickOn(game, View::CreateCharacter, "Bar/StartGame");
    StepFrames(60);
    EXPECT_NE(MainGame::Instance, nullptr);

    const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
    if (!frame) return {};
    const SDL_Surface* s = frame->Surface();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
      std::memcpy(pixels.data() + static_cast<std::size_t>(y) * s->w * 4,
                  static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                  static_cast<std::size_t>(s->w) * 4);
    }
    return pixels;
  }

  void ClickOn(GameManager* game, View view, std::string_view path) {
    for (GameObject* child : game->uIManager->popupWindowParent->GetChildren()) {
      auto* open = child->IsActiveSelf() ? child->GetComponent<PopUpView>() : nullptr;
      if (open == nullptr || open->viewName != view || !open->IsOpen()) continue;
      GameObject* target = child->FindChild(path);
      ASSERT_NE(target, nullptr) << path;
      Click(EventSystem::LocalToDesign(*target, {0.0f, 0.0f}));
      return;
    }
    FAIL() << "no open view for " << path;
  }
};

TEST_F(HeadlessPaintingTest, PaintingOnlyTheLastFrameGivesThePictureOfPaintingEveryFrame) {
  const std::vector<std::uint8_t> everyFrame = Play(true);
  const std::vector<std::uint8_t> lastFrame = Play(false);
  ASSERT_EQ(everyFrame.size(), static_cast<std::size_t>(Renderer::kDesignWidth) * Renderer::kDesignHeight * 4);
  ASSERT_EQ(lastFrame.size(), everyFrame.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < everyFrame.size(); ++i) differing += everyFrame[i] != lastFrame[i] ? 1 : 0;
  EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace wf::test

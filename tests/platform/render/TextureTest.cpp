/*
 * Checks texture pixels directly at first, then through files and rendered frames. Pixel rows
 * count from the top, while sampling and scene coordinates run upward, so expected positions are
 * flipped between the two. The file tests write a PNG, load it back through the static cache or
 * SDL_image, and compare colours with a small tolerance. The rendering tests build a scene, call
 * Render and only then read pixels or save a screenshot.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Shadow.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/services/Log.h"
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

TEST(TextureTest, SampleCountsRowsFromTheBottomAndClamps) {
  auto texture = Texture::Solid(4, 2, Color::Black());
  texture->SetPixel(0, 0, Color(1, 0, 0, 1));  // top-left
  texture->SetPixel(3, 1, Color(0, 0, 1, 1));  // bottom-right
  EXPECT_TRUE(ColorNear(texture->Sample(0, 1), Color(1, 0, 0, 1)));
  // Column 0.99 * 4 = 3.96 falls to 3, and height 0 is the bottom row, so this reads pixel (3, 1).
  // The next check reaches the same pixel because 5 and -3 are clamped to 1 and 0.
  EXPECT_TRUE(ColorNear(texture->Sample(0.99f, 0), Color(0, 0, 1, 1)));
  EXPECT_TRUE(ColorNear(texture->Sample(5, -3), Color(0, 0, 1, 1)));
  EXPECT_TRUE(ColorNear(texture->GetPixel(-7, 99), Color::Black()));
  texture->SetPixel(99, 0, Color::White());  // ignored, no crash
}

TEST(TextureTest, GeneratedShapesHaveTransparentCornersAndSolidMiddles) {
  auto rounded = Texture::RoundedRect(8);
  ASSERT_TRUE(rounded);
  // The width is twice the radius plus two, 2 * 8 + 2 = 18, and the sprite's left border below is
  // radius plus one, 9, which is half of that.
  EXPECT_EQ(rounded->Width(), 18);
  EXPECT_LT(rounded->GetPixel(0, 0).a, 0.05f);
  EXPECT_GT(rounded->GetPixel(9, 9).a, 0.99f);
  EXPECT_GT(rounded->GetPixel(9, 0).a, 0.99f);  // straight edges reach the border
  auto circle = Texture::SoftCircle(16);
  EXPECT_LT(circle->GetPixel(0, 0).a, 0.01f);
  EXPECT_GT(circle->GetPixel(8, 8).a, 0.9f);
  auto sprite = Sprite::RoundedRect(8);
  // Compares pointers, not contents: asking again for the same radius has to give the same sprite
  // object.
  EXPECT_EQ(sprite, Sprite::RoundedRect(8));
  EXPECT_FLOAT_EQ(sprite->GetBorder().left, 9);
}

TEST(TextureTest, GreyscaleKeepsAlphaAndIsMadeOnce) {
  auto texture = Texture::Solid(1, 1, Color(0, 1, 0, 0.5f));
  auto grey = texture->Greyscale();
  EXPECT_EQ(grey, texture->Greyscale());
  // Pure green turns into its luma weight, 0.587, in all three colour channels, while alpha stays
  // at 0.5.
  EXPECT_TRUE(ColorNear(grey->GetPixel(0, 0), Color(0.587f, 0.587f, 0.587f, 0.5f), 0.01f));
  // Writing a pixel has to drop the remembered grey copy; otherwise the next call would still
  // return 0.587 instead of white.
  texture->SetPixel(0, 0, Color(1, 1, 1, 1));
  EXPECT_TRUE(ColorNear(texture->Greyscale()->GetPixel(0, 0), Color::White(), 0.01f));
}

TEST(TextureTest, SpriteRegionIsKeptInsideItsTexture) {
  auto texture = Texture::Solid(10, 20, Color::White());
  auto whole = Sprite::Create(texture);
  EXPECT_EQ(whole->GetRect(), Rect(0, 0, 10, 20));
  auto part = Sprite::Create(texture, Rect(5, 10, 50, 50));
  // The corner stays and the size is cut to what is left of the texture: 10 - 5 = 5 wide and 20 -
  // 10 = 10 high. Divided by 10 and 20, all four UV values become 0.5.
  EXPECT_EQ(part->GetRect(), Rect(5, 10, 5, 10));
  EXPECT_EQ(part->UvRect(), Rect(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_FALSE(Sprite::Create(nullptr));
}

class TextureFileTest : public RenderTest {};

TEST_F(TextureFileTest, CacheLoadsAFileOnceAndDoesNotKeepFailures) {
  const std::string path = TempPath("cached.png").string();
  auto source = Texture::Solid(3, 2, Color(1, 0.5f, 0, 1));
  ASSERT_EQ(IMG_SavePNG(source->Surface(), path.c_str()), 0);
  // The cache outlives a single test, so it is emptied before and after to keep entries from
  // leaking between tests.
  TextureCache::Clear();
  auto first = TextureCache::Get(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, TextureCache::Get(path));
  EXPECT_EQ(first->Width(), 3);
  EXPECT_TRUE(ColorNear(first->GetPixel(2, 1), Color(1, 0.5f, 0, 1), 0.01f));
  auto sprite = Sprite::Load(path, SpriteBorder{1, 0, 1, 0});
  EXPECT_EQ(sprite->GetTexture(), first);

  // The failing loads below are expected, so stderr logging is off for them. They use EXPECT,
  // which carries on after a failure, so logging is switched on again either way.
  Log::SetStderrEnabled(false);
  const std::string missing = TempPath("missing.png").string();
  EXPECT_FALSE(TextureCache::Get(missing));
  EXPECT_FALSE(TextureCache::Contains(missing));
  EXPECT_FALSE(Sprite::Load(missing));
  Log::SetStderrEnabled(true);
  TextureCache::Clear();
  EXPECT_EQ(TextureCache::Size(), 0u);
}

TEST_F(TextureFileTest, TexturesSurviveTheirRendererAndUploadAgainToTheNext) {
  auto texture = Texture::Solid(8, 8, Color(0, 0, 1, 1));
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Img", {0, 0}, {100, 100}, Color::White());
  image->sprite = Sprite::Create(texture);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Color(0, 0, 1, 1)));
  RendererOptions options;
  options.backend = RenderBackend::Offscreen;
  options.clearColor = Color::Black();
  // A second Init replaces the renderer while the texture and the scene live on, so the next
  // Render has to upload the pixels afresh, including those changed below.
  ASSERT_TRUE(Renderer::Instance().Init(options));
  // The top half turns red after the first upload.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, Color(1, 0, 0, 1));
  Render();
  // The image spans -50 to 50 around the centre, so 40 lies in the four red rows and -40 in the
  // four blue ones.
  EXPECT_TRUE(ColorNear(PixelAt({0, 40}), Color(1, 0, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({0, -40}), Color(0, 0, 1, 1)));

}

// A small scene of the kind the game shows, saved as a PNG and read back.
TEST_F(TextureFileTest, ScreenshotWritesTheDesignFrameAsPng) {
  GameObject* canvas = MakeCanvas();
  Image* panel = MakeImage(canvas, "Panel", {0, 0}, {900, 600}, Color::FromRgb(0x2d3a4f));
  panel->sprite = Sprite::RoundedRect(24);
  panel->type = ImageType::Sliced;
  for (int i = 0; i < 3; ++i) {
    Image* card = MakeImage(panel->GetGameObject(), "Card" + std::to_string(i), {-250.0f + 250 * i, 20.0f * i},
                            {200, 280}, Color::FromRgb(i == 0 ? 0xe8c07d : i == 1 ? 0x9bc1bc : 0xed6a5a));
    card->sprite = Sprite::RoundedRect(12);
    card->type = ImageType::Sliced;
    auto* shadow = card->GetGameObject()->AddComponent<Shadow>();
    shadow->effectDistance = {0, i == 1 ? -38.0f : -8.0f};
  }
  GameObject* faded = GameObject::CreateUI("Faded", canvas);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* bar = MakeImage(faded, "Bar", {0, -250}, {600, 30}, Color::FromRgb(0x5ab55a));
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.6f;
  Render();

  const std::string path = TempPath("scene.png").string();
  ASSERT_TRUE(Renderer::Instance().SaveScreenshot(path));
  // IMG_Load hands its surface to the caller, so it is freed below once its size has been read and
  // the texture made.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, Renderer::kDesignWidth);
  EXPECT_EQ(loaded->h, Renderer::kDesignHeight);
  auto back = Texture::FromSurface(loaded);
  SDL_FreeSurface(loaded);
  // The middle card is centred at height 20 and is 280 high, so it reaches from -120 to 160 and
  // holds this point well away from its rounded corners. Pixel (2, 2) lies outside the panel and
  // shows the background.
  const Vec2 f = Renderer::DesignToFrame({0, 100});
  EXPECT_TRUE(ColorNear(back->GetPixel(static_cast<int>(f.x), static_cast<int>(f.y)), Color::FromRgb(0x9bc1bc), 0.01f));
  EXPECT_TRUE(ColorNear(back->GetPixel(2, 2), Color::Black(), 0.01f));
}

}  // namespace
}  // namespace wf::test

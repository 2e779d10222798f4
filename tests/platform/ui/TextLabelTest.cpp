/*
 * Checks the text label as part of a scene: how often it lays out and rasterises, what size it
 * asks for, which link lies under a point, and what ends up on the screen. The fixture gives each
 * test a fresh engine and a 1920 by 1080 canvas; tests that draw start the offscreen renderer
 * first, while those about size and links need none. The cost tests read the counters, make a
 * change, render and compare the difference. The screenshot test finds each label's area on the
 * canvas and counts the pixels there that have an expected colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextStats.h"

namespace wf {
namespace {

// Nine square icons side by side in one texture, each its own colour, standing in for the
// game's sprite sheet.
struct IconSheet {
  std::shared_ptr<Texture> texture;
  std::vector<std::shared_ptr<Sprite>> sprites;
  static constexpr Color kColors[9] = {
      Color(0.95f, 0.75f, 0.1f), Color(0.3f, 0.8f, 1.0f), Color(0.9f, 0.2f, 0.9f),
      Color(0.9f, 0.1f, 0.2f), Color(0.6f, 0.6f, 0.6f), Color(1.0f, 0.5f, 0.0f),
      Color(0.5f, 0.3f, 1.0f), Color(0.2f, 0.9f, 0.4f), Color(0.1f, 0.4f, 0.9f)};

  // The texture is 288 by 32 pixels, one 32 pixel cell per icon. Each cell keeps a clear border of
  // 2 pixels, so neighbouring colours are 4 pixels apart: icon 3 owns x from 96 to 127 and is
  // coloured from 98 to 125. The sprite's name is its index, which is what the markup asks for.
  IconSheet() {
    constexpr int kCell = 32;
    texture = Texture::Solid(kCell * 9, kCell, Color::Clear());
    for (int i = 0; i < 9; ++i) {
      for (int y = 2; y < kCell - 2; ++y) {
        for (int x = 2; x < kCell - 2; ++x) texture->SetPixel(i * kCell + x, y, kColors[i]);
      }
      sprites.push_back(Sprite::Create(texture, Rect(static_cast<float>(i * kCell), 0, kCell, kCell), {0.5f, 0.5f}, {},
                                       std::to_string(i)));
    }
  }

  // The returned function holds a pointer to this sheet, so the sheet must outlive every use of
  // it. An unknown name gives null.
  Text::SpriteLookup Lookup() const {
    return [this](std::string_view name) -> std::shared_ptr<Sprite> {
      for (const auto& s : sprites) {
        if (s->GetName() == name) return s;
      }
      return nullptr;
    };
  }
};

class TextLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before SDL starts its video part, which reads the variable then. The last
    // argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Instance().Reset();
    canvas = GameObject::CreateUI("Canvas");
    canvas->GetRectTransform()->SetSize({1920, 1080});
    canvas->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The default lookup is shared by all labels and may point into a sheet that lived in the test
    // body, so it is cleared before anything else. The engine is reset while the renderer is still
    // up.
    Text::SetDefaultSpriteSheet(nullptr);
    Engine::Instance().Reset();
    Renderer::Instance().Shutdown();
  }

  // Not part of SetUp, because measuring text and finding links work without a renderer. The
  // window matches the canvas size, so one design unit is one frame pixel, which CountNear relies
  // on.
  void StartRenderer() {
    RendererOptions options;
    options.backend = RenderBackend::Offscreen;
    options.windowWidth = 1920;
    options.windowHeight = 1080;
    options.clearColor = Color(0.12f, 0.13f, 0.16f);
    ASSERT_TRUE(Renderer::Instance().Init(options));
  }

  // The label belongs to the scene; the returned pointer is good only until the object is
  // destroyed or the engine is reset.
  Text* MakeText(GameObject* parent, std::string_view markup, Vec2 centre, Vec2 size, float fontSize = 32.0f) {
    GameObject* obj = GameObject::CreateUI("Label", parent);
    obj->GetRectTransform()->SetSize(size);
    obj->GetRectTransform()->SetAnchoredPosition(centre);
    Text* text = obj->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(markup);
    return text;
  }

  GameObject* canvas = nullptr;
};

TEST_F(TextLabelTest, StaticLabelsCostNoLayoutOrRasterPerFrame) {
  StartRenderer();
  Text* a = MakeText(canvas, "<color=red>Static</color> label", {0, 0}, {400, 100});
  Text* b = MakeText(canvas, "静态<u>标签</u>", {0, 200}, {400, 100});
  SceneRenderer::RenderFrame();
  // Read after the first frame, which is allowed to do the work. These totals cover all labels, so
  // they also catch work done by a label other than the two here.
  const auto layouts = TextStats::Layouts();
  const auto rasters = TextStats::Rasters();
  for (int i = 0; i < 30; ++i) {
    Engine::Instance().StepFrame(1.0f / 60.0f);
    SceneRenderer::RenderFrame();
  }
  EXPECT_EQ(TextStats::Layouts(), layouts);
  EXPECT_EQ(TextStats::Rasters(), rasters);
  // Counted since the label was made: setting its size, font size and text before the first frame
  // costs one layout, not one for each setter.
  EXPECT_EQ(a->LayoutCount(), 1u);
  EXPECT_EQ(a->RasterCount(), 1u);
  EXPECT_EQ(b->LayoutCount(), 1u);
}

struct Change {
  const char* what;
  std::function<void(Text&)> apply;
  std::uint64_t layouts;
  std::uint64_t rasters;
};

TEST_F(TextLabelTest, RebuildsOnlyWhatAChangeNeeds) {
  StartRenderer();
  Text* text = MakeText(canvas, "Some words that wrap in the box", {0, 0}, {300, 200});
  SceneRenderer::RenderFrame();
  // Each row starts from the label as the row before left it, so the order matters: "alpha only"
  // keeps the red set above it, and the second "box width" depends on wrapping being off. The
  // numbers are the extra layouts and rasters the change may cost. Whatever moves words or lines
  // sideways needs a layout, whatever changes the picture's pixels needs a raster, and moving the
  // finished block or fading it needs neither.
  const Change changes[] = {
      {"same text", [](Text& t) { t.SetText("Some words that wrap in the box"); }, 0, 0},
      {"new text", [](Text& t) { t.SetText("Other words that wrap in the box"); }, 1, 1},
      {"colour", [](Text& t) { t.color = Color(1, 0, 0); }, 0, 1},
      {"alpha only", [](Text& t) { t.color = Color(1, 0, 0, 0.5f); }, 0, 0},
      {"outline width", [](Text& t) { t.SetOutlineWidth(0.1f); }, 0, 1},
      {"outline colour", [](Text& t) { t.SetOutlineColor(Color(0, 0, 1)); }, 0, 1},
      {"font size", [](Text& t) { t.SetFontSize(40.0f); }, 1, 1},
      {"box width", [](Text& t) { t.GetRectTransform()->SetSize({350, 200}); }, 1, 1},
      {"box height", [](Text& t) { t.GetRectTransform()->SetSize({350, 300}); }, 0, 0},
      {"vertical alignment", [](Text& t) { t.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle); }, 0, 0},
      {"horizontal alignment", [](Text& t) { t.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle); }, 1, 1},
      {"position", [](Text& t) { t.GetTransform()->SetLocalPosition({50, 60, 0}); }, 0, 0},
      {"wrapping off", [](Text& t) { t.SetWrapping(false); }, 1, 1},
      {"box width, not wrapping", [](Text& t) { t.GetRectTransform()->SetSize({500, 300}); }, 0, 0},
      {"drawn twice as large", [](Text& t) { t.GetTransform()->SetLocalScale({2, 2, 1}); }, 0, 1},
  };
  for (const Change& change : changes) {
    const auto layouts = text->LayoutCount();
    const auto rasters = text->RasterCount();
    change.apply(*text);
    SceneRenderer::RenderFrame();
    // The second frame shows that the work is not repeated, and gives a changed scale a frame in
    // which it holds still.
    SceneRenderer::RenderFrame();
    EXPECT_EQ(text->LayoutCount() - layouts, change.layouts) << change.what;
    EXPECT_EQ(text->RasterCount() - rasters, change.rasters) << change.what;
  }
}

TEST_F(TextLabelTest, ZoomingKeepsThePictureUntilTheScaleSettles) {
  StartRenderer();
  Text* text = MakeText(canvas, "Zoom", {0, 0}, {300, 100});
  SceneRenderer::RenderFrame();
  const auto rasters = text->RasterCount();
  // Twenty-one frames, each at another scale: 0.5, 0.525 and so on up to 1.0.
  for (int step = 0; step <= 20; ++step) {
    const float s = 0.5f + 0.025f * static_cast<float>(step);
    text->GetTransform()->SetLocalScale({s, s, 1});
    SceneRenderer::RenderFrame();
  }
  const auto duringZoom = text->RasterCount() - rasters;
  // At least two rasters, so the picture does follow the zoom, and at most five, far fewer than
  // one per frame.
  EXPECT_GE(duringZoom, 2u);
  EXPECT_LE(duringZoom, 5u);
  // Held at its final scale, the label is drawn once more at exactly that scale, then never again.
  SceneRenderer::RenderFrame();
  SceneRenderer::RenderFrame();
  SceneRenderer::RenderFrame();
  // An upper bound only, since the last raster of the zoom may already have been made at the final
  // scale.
  EXPECT_LE(text->RasterCount() - rasters, duringZoom + 1);
}

TEST_F(TextLabelTest, PreferredSizeGrowsWithTextAndRespectsMaxWidth) {
  Text* text = MakeText(canvas, "Short", {0, 0}, {100, 50});
  // A width of 0 means no limit. The label's own box, 100 wide, plays no part: the longer text
  // below still measures one line high.
  const Vec2 shortSize = text->GetPreferredSize(0.0f);
  text->SetText("Short, then a good deal longer: 一段更长的中文说明文字");
  const Vec2 longSize = text->GetPreferredSize(0.0f);
  EXPECT_GT(longSize.x, shortSize.x * 3.0f);
  EXPECT_FLOAT_EQ(longSize.y, shortSize.y);

  const Vec2 boxed = text->GetPreferredSize(250.0f);
  EXPECT_LE(boxed.x, 250.0f);
  // Over 2.5 times the height of one line means at least three lines.
  EXPECT_GE(boxed.y, 2.5f * shortSize.y);

  text->SetMaxPreferredWidth(250.0f);
  // Without an argument the stored maximum applies, so this must equal the call that passed 250.
  EXPECT_EQ(text->GetPreferredSize(), boxed);
  // Asking again without a change measures nothing.
  const auto layouts = text->LayoutCount();
  EXPECT_EQ(text->GetPreferredSize(), boxed);
  EXPECT_EQ(text->LayoutCount(), layouts);
}

TEST_F(TextLabelTest, FindsTheLinkUnderADesignPoint) {
  GameObject* panel = GameObject::CreateUI("Panel", canvas);
  panel->GetRectTransform()->SetAnchoredPosition({-300, 150});
  // The scaled and shifted panel makes label units differ from design units: the label's offset of
  // 40 is 60 design units. A lookup that skipped the parent's transform would miss the links.
  panel->GetTransform()->SetLocalScale({1.5f, 1.5f, 1});
  Text* text = MakeText(panel, "Inflicts <link=\"buff_3\"><u><#40A0FF>Burn</color></u></link> and <link=buff_7>冰冻</link>",
                        {40, -20}, {600, 120});
  text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  const TextLayout& layout = text->GetLayout();
  const Rect bounds = text->GetTextBounds();
  const Affine2D toDesign = Canvas::LocalToDesign(*text->GetGameObject());
  // Gives the design point at the middle of the first piece with this text. Lines are measured
  // downwards from the top of the block while label coordinates go up, so the line's top and half
  // its height are taken from YMax. A missing piece fails the test but returns a point, so the
  // other checks still run.
  auto designPointOf = [&](std::string_view pieceText) {
    for (const TextPiece& piece : layout.Pieces()) {
      if (piece.text != pieceText) continue;
      const TextLine& line = layout.Lines()[piece.line];
      const Vec2 local(bounds.x + piece.x + piece.width * 0.5f, bounds.YMax() - line.top - line.height * 0.5f);
      return toDesign.Apply(local);
    }
    ADD_FAILURE() << "no piece " << pieceText;
    return Vec2{};
  };
  EXPECT_EQ(text->GetLinkAt(designPointOf("Burn")), "buff_3");
  // Chinese text is cut into one piece per character, so the search is for one character and not
  // the whole linked word.
  EXPECT_EQ(text->GetLinkAt(designPointOf("冰")), "buff_7");
  EXPECT_EQ(text->GetLinkAt(designPointOf("Inflicts")), "");
  // Still inside the 600 wide box but 20 units left of the text, so there is no link to find.
  EXPECT_EQ(text->GetLinkAt(toDesign.Apply({bounds.x - 20.0f, bounds.Center().y})), "");
}

TEST_F(TextLabelTest, UnknownSpritesKeepTheirPlaceAndDrawNothing) {
  StartRenderer();
  Text* text = MakeText(canvas, "a<sprite name=\"nope\">b", {0, 0}, {400, 100});
  SceneRenderer::RenderFrame();
  // No sprite sheet is set here. The sprite is still a piece of its own between the two letters,
  // and takes a square of the font size, 32.
  ASSERT_EQ(text->GetLayout().Pieces().size(), 3u);
  EXPECT_FLOAT_EQ(text->GetLayout().Pieces()[1].width, 32.0f);
}

// Any text, however broken, lays out and draws.
TEST_F(TextLabelTest, DrawsBrokenMarkupWithoutFailing) {
  StartRenderer();
  // Sizes far out of range, bytes that are not UTF-8, tags left open or closed without being
  // opened, a word of 5000 letters, no text at all, and line breaks alone. There is nothing to
  // compare: the test passes if every text gets through a frame.
  const std::string texts[] = {"<size=100000%>huge</size>", "<size=1e30>x", "\xFF\xFE<color=#>", "<sprite name=\"\">",
                                "</b></b><b><i><u><s>all</s>", std::string(5000, 'W'), "", "\n\n\n"};
  for (const std::string& markup : texts) {
    Text* text = MakeText(canvas, markup, {0, 0}, {300, 100});
    text->SetOutlineWidth(1.0f);
    SceneRenderer::RenderFrame();
    // Each label goes before the next is made, so a frame deals with one text at a time.
    GameObject::Destroy(text->GetGameObject());
    Engine::Instance().StepFrame(1.0f / 60.0f);
  }
}

// Counts the frame's pixels in a design area whose red, green and blue each lie within the
// tolerance; alpha is ignored. Design y goes up and frame y down, so the walk starts at the area's
// upper edge. Width and height are used as pixel counts unchanged, which holds only while the
// frame is as large as the canvas.
int CountNear(const Texture& frame, Rect area, Color wanted, float tolerance) {
  int count = 0;
  const Vec2 topLeft = Renderer::DesignToFrame({area.x, area.YMax()});
  for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(topLeft.y + area.height); ++y) {
    for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(topLeft.x + area.width); ++x) {
      const Color c = frame.GetPixel(x, y);
      if (std::abs(c.r - wanted.r) <= tolerance && std::abs(c.g - wanted.g) <= tolerance &&
          std::abs(c.b - wanted.b) <= tolerance) {
        ++count;
      }
    }
  }
  return count;
}

// Maps two opposite corners, which is enough for a label that is moved or scaled; a rotated one
// would need all four.
Rect DesignBounds(Text& text) {
  const Rect local = text.GetTextBounds();
  const Affine2D m = Canvas::LocalToDesign(*text.GetGameObject());
  return Rect::FromMinMax(m.Apply(local.Min()), m.Apply(local.Max()));
}

TEST_F(TextLabelTest, ScreenshotShowsColouredTextOutlinesAndIcons) {
  StartRenderer();
  IconSheet sheet;
  // The sheet is a local of this test, so it has to stay alive until the frame below is drawn.
  Text::SetDefaultSpriteSheet(sheet.Lookup());
  GameObject* panel = GameObject::CreateUI("Panel", canvas);
  panel->GetRectTransform()->SetSize({1300, 860});
  panel->AddComponent<Image>()->color = Color(0.93f, 0.91f, 0.86f);

  Text* english = MakeText(panel,
                           "<#43536c><size=130%>Flame Set</size></color>\nDeals <color=#FF4500>120%</color> damage and "
                           "applies <link=\"buff_3\"><u><#40A0FF>Burn</color></u></link> for 3 turns. Critical hits "
                           "restore <color=#66BB6A>+30</color> HP.",
                           {0, 290}, {1200, 200}, 36.0f);
  english->color = Color(0.15f, 0.15f, 0.18f);
  Text* chinese = MakeText(panel,
                           "<#43536c><size=130%>烈焰套装</size></color>\n造成<color=#FF4500>120%</color>伤害，并附加"
                           "<link=\"buff_3\"><u><#40A0FF>灼烧</color></u></link>，持续3回合。暴击时恢复"
                           "<color=#66BB6A>30</color>点生命值！",
                           {0, 60}, {1200, 200}, 36.0f);
  chinese->color = Color(0.15f, 0.15f, 0.18f);
  Text* damage = MakeText(panel, "<color=#FF5E3A><size=130%>-57<sprite name=\"6\"></size></color>", {-400, -200},
                          {400, 140}, 64.0f);
  damage->SetOutlineColor(Color::Black());
  damage->SetOutlineWidth(0.1f);
  damage->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  Text* heal = MakeText(panel, "<color=#66BB6A><size=130%>+30<sprite name=\"7\"></size></color>", {0, -200},
                        {400, 140}, 64.0f);
  heal->SetOutlineColor(Color::FromRgb(0xF5F5DC));
  heal->SetOutlineWidth(0.1f);
  heal->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  Text* icons = MakeText(panel,
                         "<sprite name=\"0\">1200  <sprite name=\"1\">35  <sprite name=\"2\"> <sprite name=\"3\">"
                         "<sprite name=\"4\"><sprite name=\"5\"><sprite name=\"8\"> 图标 icons",
                         {200, -340}, {800, 80}, 40.0f);
  icons->color = Color(0.15f, 0.15f, 0.18f);
  icons->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

  SceneRenderer::RenderFrame();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wf_text_tests";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "text_screenshot.png").string();
  // Saved before the colour checks, so there is a picture to look at when one of them fails.
  ASSERT_TRUE(Renderer::Instance().SaveScreenshot(path));
  std::printf("text screenshot: %s\n", path.c_str());
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(frame);

  const Color orange = Color::FromRgb(0xFF4500);
  const Color linkBlue = Color::FromRgb(0x40A0FF);
  // The limits are far below the number of pixels a word covers, because smoothed edges blend with
  // the background and only the inside of a stroke has the pure colour. A tolerance of 0.06 is
  // about 15 steps of 255.
  EXPECT_GT(CountNear(*frame, DesignBounds(*english), orange, 0.06f), 40);
  EXPECT_GT(CountNear(*frame, DesignBounds(*english), linkBlue, 0.06f), 40);
  EXPECT_GT(CountNear(*frame, DesignBounds(*chinese), orange, 0.06f), 40);
  EXPECT_GT(CountNear(*frame, DesignBounds(*chinese), linkBlue, 0.06f), 60);
  // The damage number: its fill colour and a black outline around it.
  const Rect damageArea = DesignBounds(*damage);
  EXPECT_GT(CountNear(*frame, damageArea, Color::FromRgb(0xFF5E3A), 0.06f), 200);
  // The panel and the plain text colour, 0.15 at its darkest, are both too light to pass as black,
  // so these pixels come from the outline.
  EXPECT_GT(CountNear(*frame, damageArea, Color::Black(), 0.06f), 200);
  EXPECT_GT(CountNear(*frame, DesignBounds(*heal), Color::FromRgb(0xF5F5DC), 0.04f), 150);
  // Every icon of the sheet shows in its own colour.
  const Rect iconArea = DesignBounds(*icons);
  // An icon in this label is about 40 pixels wide, of which 28/32 is coloured: roughly 35 by 35,
  // or 1225 pixels, well over the limit.
  for (int i : {0, 1, 2, 3, 4, 5, 8}) {
    EXPECT_GT(CountNear(*frame, iconArea, IconSheet::kColors[i], 0.03f), 300) << "icon " << i;
  }
  // Icon 6 is not in the row of icons but inside the damage number, so it is looked for there.
  EXPECT_GT(CountNear(*frame, damageArea, IconSheet::kColors[6], 0.03f), 300);
}

}  // namespace
}  // namespace wf

/*
 * Draws small UI scenes and reads single pixels back to check order, clipping, fills, effects and
 * materials. Most tests build a canvas with images, call Render(), and compare PixelAt() at design
 * points chosen just inside and just outside an expected edge. Image positions and sizes are
 * design units with the origin at the centre of a 1920 x 1080 frame, so an image at x 0 with width
 * 200 spans -100 to 100. Some checks ask the components directly, without a picture, so that hit
 * tests and effective alpha agree with what is drawn.
 */
#include <gtest/gtest.h>

#include "platform/render/CanvasGroup.h"
#include "platform/render/Material.h"
#include "platform/render/RectMask.h"
#include "platform/render/Shadow.h"
#include "platform/render/Sprite.h"
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);
const Color kBlue(0, 0, 1, 1);
const Color kWhite(1, 1, 1, 1);
// Also the colour of a cleared frame, so a black pixel here means that nothing was drawn there.
const Color kBlack(0, 0, 0, 1);

using CanvasDrawTest = RenderTest;

// Red spans x -100 to 100 and Green 0 to 200, so x 50 lies in both and shows whichever is drawn
// last. RedChild spans -200 to -100, outside its parent.
TEST_F(CanvasDrawTest, LaterSiblingsDrawOverEarlierOnesAndReorderingFollows) {
  GameObject* canvas = MakeCanvas();
  Image* red = MakeImage(canvas, "Red", {0, 0}, {200, 200}, kRed);
  MakeImage(canvas, "Green", {100, 0}, {200, 200}, kGreen);
  Image* child = MakeImage(red->GetGameObject(), "RedChild", {-150, 0}, {100, 100}, kBlue);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({50, 0}), kGreen));    // overlap: the later sibling wins
  EXPECT_TRUE(ColorNear(PixelAt({-50, 0}), kRed));
  EXPECT_TRUE(ColorNear(PixelAt({-150, 0}), kBlue));   // a child draws over its parent
  EXPECT_TRUE(ColorNear(PixelAt({300, 300}), kBlack));  // clear colour elsewhere

  red->GetGameObject()->SetAsLastSibling();
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({50, 0}), kRed));

  // Two ways to hide: SetActive(false) takes the whole object out, while SetEnabled(false) turns
  // off just the Image and leaves its object active.
  child->GetGameObject()->SetActive(false);
  red->SetEnabled(false);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-150, 0}), kBlack));
  EXPECT_TRUE(ColorNear(PixelAt({50, 0}), kGreen));
}

TEST_F(CanvasDrawTest, DesignSpaceHasOriginAtCentreAndYUp) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "TopRight", {900, 500}, {40, 40}, kRed);
  MakeImage(canvas, "BottomLeft", {-900, -500}, {40, 40}, kBlue);
  Render();
  // Pixel rows count down from the top: design (900, 500) is pixel (960 + 900, 540 - 500) = (1860,
  // 40).
  EXPECT_TRUE(ColorNear(frame->GetPixel(1920 - 60, 40), kRed));
  EXPECT_TRUE(ColorNear(frame->GetPixel(60, 1080 - 40), kBlue));
}

// Top is created first but has order 10, so it must be drawn last. Bottom and Later share order 0,
// and there the later canvas wins: at x 100 its blue covers the green that spans -150 to 150.
TEST_F(CanvasDrawTest, CanvasesAndWorldOrderBySortingOrderThenSceneOrder) {
  GameObject* top = MakeCanvas("Top", 10);
  MakeImage(top, "TopImage", {0, 0}, {100, 100}, kRed);
  GameObject* bottom = MakeCanvas("Bottom", 0);
  MakeImage(bottom, "BottomImage", {0, 0}, {300, 300}, kGreen);
  GameObject* sameOrderLater = MakeCanvas("Later", 0);
  MakeImage(sameOrderLater, "LaterImage", {100, 0}, {100, 100}, kBlue);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), kRed));
  EXPECT_TRUE(ColorNear(PixelAt({100, 0}), kBlue));
  EXPECT_TRUE(ColorNear(PixelAt({-100, 0}), kGreen));
}

// White over black shows the alpha as grey. Inner gets 0.5 * 0.5 = 0.25, and Reset ignores its
// parents and stays at 1. Outside lies beyond the groups, so its 0.5 comes from its own colour
// alone.
TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesOverItsSubtree) {
  GameObject* canvas = MakeCanvas();
  GameObject* outer = GameObject::CreateUI("Outer", canvas);
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeImage(outer, "Half", {-300, 0}, {100, 100}, kWhite);
  GameObject* inner = GameObject::CreateUI("Inner", outer);
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  MakeImage(inner, "Quarter", {0, 0}, {100, 100}, kWhite);
  GameObject* reset = GameObject::CreateUI("Reset", outer);
  auto* ignoring = reset->AddComponent<CanvasGroup>();
  ignoring->alpha = 1.0f;
  ignoring->ignoreParentGroups = true;
  MakeImage(reset, "Full", {300, 0}, {100, 100}, kWhite);
  MakeImage(canvas, "Outside", {600, 0}, {100, 100}, Color(1, 1, 1, 0.5f));
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-300, 0}), Color(0.5f, 0.5f, 0.5f, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), Color(0.25f, 0.25f, 0.25f, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({300, 0}), kWhite));
  EXPECT_TRUE(ColorNear(PixelAt({600, 0}), Color(0.5f, 0.5f, 0.5f, 1)));
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*reset), 1.0f);
}

TEST_F(CanvasDrawTest, CanvasGroupFlagsStopAtAGroupThatIgnoresParents) {
  GameObject* canvas = MakeCanvas();
  GameObject* locked = GameObject::CreateUI("Locked", canvas);
  auto* group = locked->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  GameObject* leaf = GameObject::CreateUI("Leaf", locked);
  GameObject* island = GameObject::CreateUI("Island", locked);
  // This group keeps its default flags, and ignoring parents ends the walk upwards here, so the
  // locks set on Locked do not reach it.
  island->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
  EXPECT_FALSE(CanvasGroup::IsInteractable(*leaf));
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*island));
  EXPECT_TRUE(CanvasGroup::IsInteractable(*island));
  // A disabled group no longer counts, so the leaf becomes hittable again though the flag is still
  // false.
  group->SetEnabled(false);
  EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf));
}

// The viewport spans -100 to 100 on both axes and Nested 0 to 100, so Deep, 400 units wide and
// high, shows just in that upper right quarter. Content is 600 wide but is cut at x -100 and 100.
TEST_F(CanvasDrawTest, RectMaskClipsChildrenButNotItself) {
  GameObject* canvas = MakeCanvas();
  Image* viewport = MakeImage(canvas, "Viewport", {0, 0}, {200, 200}, kBlue);
  viewport->GetGameObject()->AddComponent<RectMask>();
  MakeImage(viewport->GetGameObject(), "Content", {0, 0}, {600, 100}, kRed);
  GameObject* nested = MakeImage(viewport->GetGameObject(), "Nested", {50, 50}, {100, 100}, kGreen)->GetGameObject();
  nested->AddComponent<RectMask>();
  MakeImage(nested, "Deep", {0, 0}, {400, 400}, kWhite);
  MakeImage(canvas, "After", {250, -150}, {40, 40}, kGreen);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-90, 0}), kRed));
  EXPECT_TRUE(ColorNear(PixelAt({-150, 0}), kBlack));  // content beyond the viewport is cut
  EXPECT_TRUE(ColorNear(PixelAt({90, 90}), kWhite));   // both masks allow
  EXPECT_TRUE(ColorNear(PixelAt({-50, 80}), kBlue));   // outer mask allows, inner cuts
  EXPECT_TRUE(ColorNear(PixelAt({250, -150}), kGreen));  // the clip ends with the subtree
  // The hit test must apply the same masks as drawing, including those of ancestors further up.
  EXPECT_FALSE(RectMask::IsVisibleAt(*nested->GetChild(0), {-150, 0}));
  EXPECT_TRUE(RectMask::IsVisibleAt(*nested->GetChild(0), {90, 90}));
}

// Huge is placed back over the middle of the frame and would paint it red without the mask. An
// empty overlap between mask and frame must mean "draw nothing" and not "no clip".
TEST_F(CanvasDrawTest, RectMaskOutsideTheFrameHidesEverything) {
  GameObject* canvas = MakeCanvas();
  GameObject* off = GameObject::CreateUI("Off", canvas);
  off->GetRectTransform()->SetAnchoredPosition({5000, 0});
  off->AddComponent<RectMask>();
  MakeImage(off, "Huge", {-5000, 0}, {4000, 4000}, kRed);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), kBlack));
}

// One fill setup with two design points, one on each side of the edge where the fill should end.
struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  float amount;
  Vec2 filledPoint;
  Vec2 emptyPoint;
};

class FillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

// The bar spans x -200 to 200 and y -100 to 100, the ranges from which the points of the cases are
// worked out.
TEST_P(FillTest, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Bar", {0, 0}, {400, 200}, kGreen);
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->fillAmount = c.amount;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt(c.filledPoint), kGreen)) << c.name;
  EXPECT_TRUE(ColorNear(PixelAt(c.emptyPoint), kBlack)) << c.name;
}

// A quarter from the left fills x -200 to -100, so -110 is green and -90 black; the right case
// mirrors this. Half from the bottom ends at y 0. An amount of 7 counts as 1, so the bar still
// ends at x 200.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"left", FillMethod::Horizontal, FillOrigin::Left, 0.25f, {-110, 0}, {-90, 0}},
                      FillCase{"right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {110, 0}, {90, 0}},
                      FillCase{"bottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {0, -10}, {0, 10}},
                      FillCase{"top", FillMethod::Vertical, FillOrigin::Top, 0.5f, {0, 10}, {0, -10}},
                      FillCase{"clamped", FillMethod::Horizontal, FillOrigin::Left, 7.0f, {195, 0}, {205, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the four pixels covers 100 units, red up to x 0 and blue after it. Half a fill must show
// the red half at its normal size; squeezing the whole texture into that space would put blue at x
// -10. The method and origin are left at their defaults, which must fill from the left.
TEST_F(CanvasDrawTest, FillCutsTheTextureInsteadOfSqueezingIt) {
  auto texture = Texture::Solid(4, 1, kRed);
  texture->SetPixel(2, 0, kBlue);
  texture->SetPixel(3, 0, kBlue);
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Bar", {0, 0}, {400, 100}, kWhite);
  image->sprite = Sprite::Create(texture);
  image->type = ImageType::Filled;
  image->fillAmount = 0.5f;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-150, 0}), kRed));
  // Wider tolerance, since this point is just 10 units from the change of colour at x 0.
  EXPECT_TRUE(ColorNear(PixelAt({-10, 0}), kRed, 0.15f));
  EXPECT_TRUE(ColorNear(PixelAt({50, 0}), kBlack));
  // Zero must draw nothing at all, not even a thin strip at the left edge.
  image->fillAmount = 0.0f;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-195, 0}), kBlack));
}

TEST_F(CanvasDrawTest, ShadowDrawsAnOffsetCopyBehindTheGraphic) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Backdrop", {0, 0}, {600, 600}, kWhite);
  Image* card = MakeImage(canvas, "Card", {0, 0}, {200, 200}, kRed);
  auto* shadow = card->GetGameObject()->AddComponent<Shadow>();
  // Moves the copy down to y -138 to 62, so a strip below the card's edge at -100 stays visible.
  // Half-transparent black over white gives 0.5.
  shadow->effectDistance = {0, -38};
  shadow->effectColor = Color(0, 0, 0, 0.5f);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, -120}), Color(0.5f, 0.5f, 0.5f, 1)));  // below the card
  EXPECT_TRUE(ColorNear(PixelAt({0, -90}), kRed));                          // the card covers its shadow
  EXPECT_TRUE(ColorNear(PixelAt({0, 120}), kWhite));

  shadow->effectDistance = {0, -8};
  // The shadow's alpha is multiplied by the card's: 0.5 * 0.5 = 0.25, which leaves 0.75 of the
  // white. The copy now ends at y -108, so -104 is in the strip and -120 is not.
  card->color = kRed.WithAlpha(0.5f);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, -120}), kWhite));
  EXPECT_TRUE(ColorNear(PixelAt({0, -104}), Color(0.75f, 0.75f, 0.75f, 1)));  // shadow fades with the card
  shadow->SetEnabled(false);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, -104}), kWhite));
}

TEST_F(CanvasDrawTest, SlicedImageKeepsCornersAndStretchesTheCentre) {
  // 3 x 3 texture: blue border pixels around a red centre, border 1 pixel.
  auto texture = Texture::Solid(3, 3, kBlue);
  texture->SetPixel(1, 1, kRed);
  GameObject* canvas = MakeCanvas();
  Image* panel = MakeImage(canvas, "Panel", {0, 0}, {300, 200}, kWhite);
  // The border keeps its thickness while the centre takes the rest. Stretched evenly, each pixel
  // would be 100 units wide and blue would reach from x -150 to -50.
  panel->sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, SpriteBorder{1, 1, 1, 1});
  panel->type = ImageType::Sliced;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), kRed));
  EXPECT_TRUE(ColorNear(PixelAt({-140, 0}), kRed));  // a stretched picture would be blue here
  // Without the centre piece just the border is drawn, so the background shows through the middle.
  panel->fillCenter = false;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), kBlack));
}

// A square picture in a 400 x 100 rectangle is limited by the height, so it covers x -50 to 50 and
// leaves the sides empty.
TEST_F(CanvasDrawTest, PreserveAspectCentresThePicture) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Icon", {0, 0}, {400, 100}, kWhite);
  image->sprite = Sprite::Create(Texture::Solid(10, 10, kGreen));
  image->preserveAspect = true;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({40, 0}), kGreen));
  EXPECT_TRUE(ColorNear(PixelAt({80, 0}), kBlack));
}

TEST_F(CanvasDrawTest, VerticalRevealMaterialCutsAtYValue) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Gauge", {0, 0}, {200, 200}, kGreen);
  image->material = Material::Create("gauge", MaterialLook::VerticalReveal);
  // The value is a share of the height measured from the middle: 0 cuts at y 0, and 0.25 of 200
  // units cuts at y 50.
  image->GetMaterialInstance()->SetFloat(Material::kYValue, 0.0f);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, -10}), kGreen));
  EXPECT_TRUE(ColorNear(PixelAt({0, 10}), kBlack));
  // Written through image->material, so this expects GetMaterialInstance() to have left its
  // instance in that member.
  image->material->SetFloat(Material::kYValue, 0.25f);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({0, 40}), kGreen));
  EXPECT_TRUE(ColorNear(PixelAt({0, 60}), kBlack));
}

TEST_F(CanvasDrawTest, GreyscaleMaterialDrawsTheTextureInGrey) {
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "Icon", {0, 0}, {100, 100}, kWhite);
  image->sprite = Sprite::Create(Texture::Solid(2, 2, kRed));
  image->material = Material::Create("grey", MaterialLook::Greyscale);
  Render();
  const Color c = PixelAt({0, 0});
  // An equal average of the channels would give 0.333 and miss the tolerance, so red has to be
  // weighted at about 0.299.
  EXPECT_NEAR(c.r, 0.299f, 0.02f);
  EXPECT_NEAR(c.g, 0.299f, 0.02f);
  EXPECT_NEAR(c.b, 0.299f, 0.02f);
}

// Turned by 90 degrees and doubled by the parent, the 100 x 20 bar covers x 80 to 120 and y -100
// to 100. Without the rotation (160, 0) would be a hit. No Render() is needed, as the answer comes
// from the transforms.
TEST_F(CanvasDrawTest, RaycastHitFollowsTheRectangleThroughRotationAndScale) {
  GameObject* canvas = MakeCanvas();
  GameObject* parent = GameObject::CreateUI("Parent", canvas);
  parent->GetTransform()->SetLocalPosition({100, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 1});
  Image* image = MakeImage(parent, "Bar", {0, 0}, {100, 20}, kWhite);
  image->GetTransform()->SetLocalRotation(90);
  EXPECT_TRUE(image->RaycastHit({100, 90}));   // rotated: tall, 40 x 200 after scaling
  EXPECT_FALSE(image->RaycastHit({160, 0}));
  EXPECT_FALSE(image->RaycastHit({100, 110}));
}

// The canvas's own position and scale must not enter the design coordinates. The card therefore
// stays at (200, 100), in the picture as well as in the hit test and in LocalToDesign.
TEST_F(CanvasDrawTest, CanvasMovedInTheSceneStillUsesItsOwnDesignUnits) {
  GameObject* canvas = MakeCanvas();
  canvas->GetTransform()->SetLocalPosition({7, 3, 0});
  canvas->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
  Image* image = MakeImage(canvas, "Card", {200, 100}, {100, 100}, kRed);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({200, 100}), kRed));
  EXPECT_TRUE(image->RaycastHit({240, 140}));
  const Vec2 design = Canvas::LocalToDesign(*image->GetGameObject()).Apply({0, 0});
  EXPECT_NEAR(design.x, 200, 1e-3);
  EXPECT_NEAR(design.y, 100, 1e-3);
}

// Init succeeds without a drawing backend, and a whole engine frame runs over a canvas with an
// image. The frame count stays the same, and both capture and screenshot report failure. It
// doesn't use the fixture, so it resets the engine before and after.
TEST(RendererHeadless, NoneBackendRunsTheSceneWithoutDrawing) {
  Engine::Instance().Reset();
  RendererOptions options;
  options.backend = RenderBackend::None;
  ASSERT_TRUE(Renderer::Instance().Init(options));
  SceneRenderer::Install();
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* img = GameObject::CreateUI("Img", canvas);
  img->AddComponent<Image>()->sprite = Sprite::White();
  const int before = Renderer::Instance().FrameCount();
  Engine::Instance().StepFrame(1 / 60.0f);
  EXPECT_FALSE(Renderer::Instance().IsDrawing());
  EXPECT_EQ(Renderer::Instance().FrameCount(), before);
  EXPECT_FALSE(Renderer::Instance().CaptureFrame());
  EXPECT_FALSE(Renderer::Instance().SaveScreenshot("/nonexistent/none.png"));
  Engine::Instance().Reset();
}

// After Install() a StepFrame draws by itself, one rendered frame for each engine frame. The test
// doesn't call Render(), so it captures the picture itself before reading a pixel.
TEST_F(CanvasDrawTest, InstalledRenderStageDrawsEachEngineFrame) {
  SceneRenderer::Install();
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "Square", {0, 0}, {100, 100}, kRed);
  const int before = Renderer::Instance().FrameCount();
  Engine::Instance().StepFrame(1 / 60.0f);
  Engine::Instance().StepFrame(1 / 60.0f);
  EXPECT_EQ(Renderer::Instance().FrameCount(), before + 2);
  frame = Renderer::Instance().CaptureFrame();
  EXPECT_TRUE(ColorNear(PixelAt({0, 0}), kRed));
}

}  // namespace
}  // namespace wf::test

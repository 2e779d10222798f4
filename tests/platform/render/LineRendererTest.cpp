#include <gtest/gtest.h>

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Material.h"
#include <cmath>
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

// The line is created without a game object, so handling points must not depend on an owner.
TEST(LineRendererPoints, CountGrowsWithOriginsAndShrinksFromTheEnd) {
  LineRenderer line;
  EXPECT_EQ(line.GetPositionCount(), 0);
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPositionCount(), 3);
  EXPECT_EQ(line.GetPosition(2), Vec3());
  line.SetPosition(1, {1, 2, 3});
  // Writes beyond either end are ignored and do not grow the list. Reading past the end gives a
  // zero vector.
  line.SetPosition(5, {9, 9, 9});
  line.SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line.GetPosition(1), Vec3(1, 2, 3));
  EXPECT_EQ(line.GetPosition(7), Vec3());
  line.SetPositionCount(2);
  EXPECT_EQ(line.GetPosition(1), Vec3(1, 2, 3));
  // A negative count is treated as zero.
  line.SetPositionCount(-4);
  EXPECT_EQ(line.GetPositionCount(), 0);
  const std::vector<Vec3> fifty(50, Vec3(1, 1, 0));
  line.SetPositions(fifty);
  EXPECT_EQ(line.GetPositionCount(), 50);
}

class LineRendererTest : public RenderTest {
 protected:
  LineRenderer* MakeLine(std::vector<Vec3> points, float width, LineJoin join) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions(points);
    line->startWidth = line->endWidth = width;
    line->join = join;
    return line;
  }
};

TEST_F(LineRendererTest, StraightAndDegenerateLinesNeedNoJoins) {
  LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 0.2f, LineJoin::Miter);
  Mesh mesh;
  line->BuildMesh(mesh);
  // Two segments of two triangles each make 12 indices; a join at the straight middle point would
  // add more.
  EXPECT_EQ(mesh.indices.size(), 12u);
  mesh.Clear();
  // Two equal points give a segment without length and so without a direction, which must produce
  // no triangles. A single point gives none either.
  line->SetPositions(std::vector<Vec3>{{1, 1, 0}, {1, 1, 0}});
  line->BuildMesh(mesh);
  EXPECT_TRUE(mesh.Empty());
  line->SetPositionCount(1);
  line->BuildMesh(mesh);
  EXPECT_TRUE(mesh.Empty());
}

// A join style with one point it must reach and one it must leave empty, both in design units.
struct JoinCase {
  const char* name;
  LineJoin join;
  Vec2 covered;   // design point the join must fill
  Vec2 outside;   // design point beyond it
};

class LineJoinTest : public LineRendererTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(LineJoinTest, BendsShowNoNotch) {
  const JoinCase& c = GetParam();
  // Right along the x axis, then up: the outer side of the bend is lower right of (0, 0).
  LineRenderer* line = MakeLine({{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}}, 0.4f, c.join);
  line->startColor = line->endColor = Color(1, 1, 0, 1);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-100, 0}), Color(1, 1, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({0, 100}), Color(1, 1, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt(c.covered), Color(1, 1, 0, 1))) << c.name;
  EXPECT_TRUE(ColorNear(PixelAt(c.outside), Color::Black())) << c.name;
}

// The outer corner of the miter is at (20, -20), between 17 and 23 on the diagonal. The round join
// has radius 20: (12, -12) is about 17 from the bend and inside, (17, -17) is about 24 away and
// outside.
INSTANTIATE_TEST_SUITE_P(Joins, LineJoinTest,
                         ::testing::Values(JoinCase{"miter", LineJoin::Miter, {17, -17}, {23, -23}},
                                           JoinCase{"round", LineJoin::Round, {12, -12}, {17, -17}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two segments meet at about 11 degrees. Half the width, 0.2, divided by the sine of half that
// angle gives a tip of about 2 units, while the round join ends at 0.2.
TEST_F(LineRendererTest, VerySharpMiterFallsBackToRound) {
  LineRenderer* line = MakeLine({{-3, 0.3f, 0}, {0, 0, 0}, {-3, -0.3f, 0}}, 0.4f, LineJoin::Miter);
  Mesh mesh;
  line->BuildMesh(mesh);
  const Rect bounds = mesh.Bounds();
  EXPECT_LT(bounds.XMax(), 0.25f);  // a true miter would spike about 2 units to the right
}

// Half the width is about 10 design units at the left end and 50 at the right, so y 30 is empty on
// the left and y 40 is covered on the right.
TEST_F(LineRendererTest, WidthAndColourVaryAlongTheLine) {
  LineRenderer* line = MakeLine({{-4, 0, 0}, {4, 0, 0}}, 0.2f, LineJoin::Miter);
  line->endWidth = 1.0f;
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(0, 0, 1, 1);
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-395, 0}), Color(1, 0, 0, 1), 0.05f));
  EXPECT_TRUE(ColorNear(PixelAt({395, 0}), Color(0, 0, 1, 1), 0.05f));
  EXPECT_TRUE(ColorNear(PixelAt({-395, 30}), Color::Black()));  // thin start
  EXPECT_FALSE(ColorNear(PixelAt({395, 40}), Color::Black()));  // wide end
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndLoopsClose) {
  LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 0.2f, LineJoin::Miter);
  line->useWorldSpace = false;
  // Local points move with the transform, so the line runs from (200, 200) to (300, 200) in design
  // units. The second check looks where it would be without the move.
  line->GetTransform()->SetPosition({2, 2, 0});
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({250, 200}), Color::White()));
  EXPECT_TRUE(ColorNear(PixelAt({50, 0}), Color::Black()));

  line->useWorldSpace = true;
  line->GetTransform()->SetPosition({0, 0, 0});
  line->SetPositions(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
  line->loop = true;
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({-100, 0}), Color::White()));  // the closing edge
  // The corner reaches 10 units beyond (-100, -100), so this point is white only if the last and
  // first segments are joined as well.
  EXPECT_TRUE(ColorNear(PixelAt({-109, -109}), Color::White()));  // and its corner is joined
}

TEST_F(LineRendererTest, SpriteRendererPlacesAHundredPixelsPerUnit) {
  auto* sr = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
  // With the pivot at the lower left corner, the 100 x 50 texture covers x 100 to 200 and y 100 to
  // 150.
  sr->sprite = Sprite::Create(Texture::Solid(100, 50, Color(0, 1, 0, 1)), {}, {0, 0});
  sr->GetTransform()->SetPosition({1, 1, 0});
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({105, 105}), Color(0, 1, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({195, 145}), Color(0, 1, 0, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({95, 105}), Color::Black()));
  EXPECT_TRUE(ColorNear(PixelAt({105, 155}), Color::Black()));
}

}  // namespace
}  // namespace wf::test
namespace wf::test {
// Draws zigzags, a wave and particles into one picture to be looked at. It asserts nothing, and
// the result of saving is not checked.
TEST_F(LineRendererTest, ZZVisual) {
  std::vector<Vec3> zig;
  for (int i = 0; i < 8; ++i) zig.push_back({-8.0f + i * 1.2f, (i % 2) ? 2.0f : 0.5f, 0});
  LineRenderer* a = MakeLine(zig, 0.35f, LineJoin::Miter);
  // The partial alpha makes places where pieces of the line overlap show up as brighter spots.
  a->startColor = Color(1, 0.8f, 0.2f, 0.7f); a->endColor = Color(0.2f, 0.6f, 1, 0.7f);
  // MakeLine takes its points by value, so shifting them here leaves the first line where it is.
  for (auto& p : zig) p.y -= 3.5f;
  LineRenderer* b = MakeLine(zig, 0.35f, LineJoin::Round);
  b->startColor = Color(1, 1, 1, 1); b->endColor = Color(1, 0.2f, 0.2f, 1); b->endWidth = 0.8f;
  std::vector<Vec3> wave;
  // Dividing by 49 makes t run from 0 to exactly 1 over the 50 points, so x goes from 1 to 8.
  for (int i = 0; i < 50; ++i) { float t = i / 49.0f; wave.push_back({1.0f + 7 * t, 3.0f * std::sin(t * 9.0f) * 0.5f, 0}); }
  MakeLine(wave, 0.15f, LineJoin::Miter);
  auto* ps = GameObject::Create("P")->AddComponent<ParticleSystem>();
  ps->GetTransform()->SetPosition({5, -3, 0});
  ps->shape = ParticleShape::Circle; ps->startSpeed = FloatRange(0.5f, 2.0f); ps->startSize = FloatRange(0.2f, 0.6f);
  ps->startLifetime = 1.5f; ps->colorOverLifetimeEnd = Color(1, 0.3f, 0, 0); ps->startColor = Color(1, 0.9f, 0.4f, 1);
  ps->material = Material::Create("add"); ps->material->SetBlend(BlendMode::Additive);
  // Simulating 0.6 s of a 1.5 s lifetime spreads the particles out while they are still alive and
  // partly faded.
  ps->Emit(80); ps->Simulate(0.6f);
  Render();
  Renderer::Instance().SaveScreenshot("/tmp/wf_render_tests/lines.png");
}
}

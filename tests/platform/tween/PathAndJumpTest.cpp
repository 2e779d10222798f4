/*
 * Checks movement along a curved path and jumping movement, first as plain maths and then as
 * running tweens. The maths tests call CatmullRomPath and JumpTween::HopOffset directly with a
 * progress value. The fixture tests start a tween on a local Vec3, drive TweenManager by hand with
 * small time steps, collect the position from OnUpdate and judge the recorded trail. Ends are
 * compared with EXPECT_EQ because the target must land exactly on its goal, while points along the
 * way get a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace wf {
namespace {

// An empty sample list returns the huge starting value, so an upper bound on the distance fails
// instead of passing unnoticed.
float MinDistance(const std::vector<Vec3>& samples, Vec3 point) {
  float best = 1e30f;
  for (const Vec3& sample : samples) best = std::min(best, Vec3::Distance(sample, point));
  return best;
}

TEST(CatmullRomPathTest, PassesThroughEveryPointAndEndsExactly) {
  // The third and fourth points are equal, so segment 2 has no length and must still begin and end
  // on its points.
  const std::vector<Vec3> points = {{0, 0, 0}, {2, 3, 0}, {5, -1, 1}, {5, -1, 1}, {9, 4, -2}};
  const CatmullRomPath path(points, 10);
  for (int s = 0; s + 1 < static_cast<int>(points.size()); ++s) {
    EXPECT_EQ(path.SegmentPoint(s, 0.0f), points[s]);
    const Vec3 end = path.SegmentPoint(s, 1.0f);
    EXPECT_NEAR(Vec3::Distance(end, points[s + 1]), 0.0f, 1e-5f);
  }
  EXPECT_EQ(path.Evaluate(0.0f), points.front());
  EXPECT_EQ(path.Evaluate(1.0f), points.back());
  EXPECT_EQ(path.Evaluate(1.3f), points.back());
  EXPECT_EQ(path.Evaluate(-0.3f), points.front());
}

TEST(CatmullRomPathTest, MovesAtConstantSpeedAlongUnevenSegments) {
  // Points on one line, spaced unevenly: equal steps of progress must give equal distances.
  const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {10, 0, 0}}, 20);
  // Progress must follow distance, not the segment number. With a third of the progress per
  // segment, progress 1/3 would give x = 1 instead of about 3.33.
  EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
  for (int k = 0; k <= 10; ++k) {
    const Vec3 at = path.Evaluate(k / 10.0f);
    EXPECT_NEAR(at.x, static_cast<float>(k), 0.05f) << "progress " << k / 10.0f;
    EXPECT_EQ(at.y, 0.0f);
  }
}

TEST(CatmullRomPathTest, DegeneratePathsAreSafe) {
  EXPECT_EQ(CatmullRomPath({}, 10).Evaluate(0.5f), Vec3{});
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, 10).Evaluate(0.5f), (Vec3{1, 2, 3}));
  // Two equal points and a sample count of 0 leave a length of zero. A division by it could give
  // NaN, which compares unequal to everything and would fail here.
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}, {1, 2, 3}}, 0).Evaluate(0.5f), (Vec3{1, 2, 3}));
}

using PathTweenTest = TweenFixture;

// The curved flight of an effect: twenty points of a Bézier curve, starting where the object is.
TEST_F(PathTweenTest, FollowsEveryPointUpdatesEveryStepAndEndsOnTheLastPoint) {
  const Vec3 start{0, 0, 0}, control{3.82f, 3, 0}, end{10, 0, 0};
  std::vector<Vec3> points;
  for (int i = 0; i < 20; ++i) {
    // Dividing by 19 makes the twentieth point land on t = 1, which is exactly the end.
    const float t = i / 19.0f;
    points.push_back(start * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + end * (t * t));
  }
  Vec3 position = start;
  std::vector<Vec3> samples;
  int completes = 0;
  Tween::Path(&position, [&] { return position; }, [&](Vec3 p) { position = p; }, points, 0.3f, 10)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { samples.push_back(position); })
      .OnComplete([&] { ++completes; });
  const int steps = 512;
  const float dt = 0.3f / steps;
  for (int i = 0; i < steps + 10; ++i) TweenManager::Instance().Update(dt, dt);
  EXPECT_EQ(completes, 1);
  // Adding 512 rounded steps may fall just short of 0.3 s, and one more update then finishes the
  // path. The ten spare updates in the loop leave room for that.
  EXPECT_GE(samples.size(), static_cast<std::size_t>(steps));
  EXPECT_LE(samples.size(), static_cast<std::size_t>(steps + 1));
  EXPECT_EQ(position, end);
  // A step covers about 12 / 512 units; every point must be passed within half of one.
  for (const Vec3& point : points) EXPECT_LT(MinDistance(samples, point), 0.015f) << point.x << "," << point.y;
}

TEST_F(PathTweenTest, EaseShapesTheDistanceTravelled) {
  Vec3 position{0, 0, 0};
  Tween::Path(&position, [&] { return position; }, [&](Vec3 p) { position = p; }, {{4, 0, 0}, {8, 0, 0}}, 1.0f)
      .SetEase(Ease::InQuad);
  TweenManager::Instance().Update(0.5f, 0.5f);
  // The waypoints leave out the start, so the path runs from the current position 0 to 8. InQuad
  // at half time gives 0.25, hence x = 2; a path starting at the first waypoint would give 5.
  EXPECT_NEAR(position.x, 2.0f, 0.01f);
}

using JumpTweenTest = TweenFixture;

TEST(JumpTest, HopOffsetPeaksHalfwayThroughEachHop) {
  EXPECT_FLOAT_EQ(JumpTween::HopOffset(0.5f, 75, 1), 75);
  // A hop is a parabola: 4 * 75 * 0.25 * 0.75 = 56.25.
  EXPECT_FLOAT_EQ(JumpTween::HopOffset(0.25f, 75, 1), 56.25f);
  // Three hops take a third of the progress each, so 1/6 is the top of the first and 1/3 is its
  // landing.
  EXPECT_FLOAT_EQ(JumpTween::HopOffset(1.0f / 6.0f, 2, 3), 2);
  EXPECT_NEAR(JumpTween::HopOffset(1.0f / 3.0f, 2, 3), 0, 1e-5f);
  EXPECT_EQ(JumpTween::HopOffset(0.5f, 2, 0), 2) << "fewer than one hop counts as one";
}

TEST_F(JumpTweenTest, HeightAndNumberOfHopsAndExactEnd) {
  struct Case {
    int jumps;
    float height;
    Vec3 end;
  };
  // No case may end at x = 0, because the lift below divides by the end's x.
  for (const Case& c : {Case{1, 75, {130, 0, 0}}, Case{3, 2, {-4, 0, 1}}, Case{2, 1, {3, 0.5f, 0}}}) {
    Vec3 position{0, 0, 0};
    std::vector<Vec3> samples;
    // The damage-label motion: one ease over the whole jump.
    Tween::Jump(&position, [&] { return position; }, [&](Vec3 p) { position = p; }, c.end, c.height, c.jumps, 1.5f)
        .SetEase(Ease::OutQuad)
        .OnUpdate([&] { samples.push_back(position); });
    // The jump needs 1500 of these updates; the other 100 absorb rounding and show that the end
    // holds.
    for (int i = 0; i < 1600; ++i) TweenManager::Instance().Update(1.5f / 1500, 1.5f / 1500);
    EXPECT_EQ(position, c.end);
    int peaks = 0;
    float highest = 0;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
      // Lift above the straight line from the start to the end, which x measures.
      const float lift = samples[i].y - c.end.y * (samples[i].x / c.end.x);
      highest = std::max(highest, lift);
      // Strict on the left and loose on the right, so a flat top of two equal samples counts as
      // one peak.
      if (samples[i].y > samples[i - 1].y && samples[i].y >= samples[i + 1].y) ++peaks;
    }
    EXPECT_EQ(peaks, c.jumps) << "jumps " << c.jumps;
    EXPECT_NEAR(highest, c.height, c.height * 1e-3f) << "jumps " << c.jumps;
  }
}

}  // namespace
}  // namespace wf

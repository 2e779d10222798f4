/*
 * Checks the easing curves, which map progress from 0 to 1 onto an eased value. Some tests walk
 * the enumeration by number, so they depend on its order: Linear comes before InSine, then each
 * family follows as In, Out, InOut, and InOutBounce is last. A new curve must fit that pattern or
 * the loops will pair the wrong ones or miss it.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace wf {
namespace {

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << i;
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << i;
    // Progress outside 0 to 1 is held at the nearer end, and NaN gives 0, so no bad input reaches
    // the caller as NaN.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "ease " << i;
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "ease " << i;
    EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f) << "ease " << i;
  }
}

TEST(EaseTest, MidValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values follow from the formulas: OutQuad at 0.5 is 1 - 0.5^2 = 0.75, and InCirc at 0.6 is 1 -
  // sqrt(1 - 0.36) = 0.2. Back and Elastic leave the range 0 to 1 on purpose. OutBounce at 1 /
  // 2.75 is the first touch of the end value, 7.5625 / 2.75^2 = 1.
  const std::vector<Case> cases = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.6f, 0.2f},           {Ease::OutCirc, 0.4f, 0.8f},        {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

// In and Out curves mirror each other; InOut curves pass the middle at one half.
TEST(EaseTest, FamiliesAreSymmetric) {
  // Steps of three go from one family's In curve to the next.
  for (int in = static_cast<int>(Ease::InSine); in < kEaseCount; in += 3) {
    const auto inEase = static_cast<Ease>(in);
    const auto outEase = static_cast<Ease>(in + 1);
    const auto inOutEase = static_cast<Ease>(in + 2);
    EXPECT_NEAR(EaseValue(inOutEase, 0.5f), 0.5f, 1e-5f) << "ease " << in + 2;
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      // Playing Out backwards and upside down gives In: for the quadratic pair at 0.25, 0.0625 = 1
      // - 0.9375.
      EXPECT_NEAR(EaseValue(inEase, t), 1.0f - EaseValue(outEase, 1.0f - t), 1e-5f) << "ease " << in << " at " << t;
      EXPECT_NEAR(EaseValue(inOutEase, t), 1.0f - EaseValue(inOutEase, 1.0f - t), 1e-5f) << "ease " << in + 2;
    }
  }
}

TEST(EaseTest, PolynomialCurvesRiseSteadily) {
  // Back, Elastic and Bounce are left out because they turn back on the way and would fail a
  // strict rise.
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                    Ease::InOutSine, Ease::InOutExpo, Ease::OutCirc}) {
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const float value = EaseValue(ease, i / 100.0f);
      EXPECT_GT(value, previous) << "ease " << static_cast<int>(ease) << " at step " << i;
      previous = value;
    }
  }
}

TEST(EaseTest, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

}  // namespace
}  // namespace wf

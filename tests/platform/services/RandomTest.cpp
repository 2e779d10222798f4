/*
 * Checks the bounds, evenness and repeatability of the random generator. Fixed seeds come before
 * the sampled draws, so the statistical checks see the same numbers on every run with the same
 * generator.
 */
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {

constexpr int kDraws = 20000;

TEST(Random, IntRangeStaysInHalfOpenInterval) {
  wf::Random::Seed(7);
  struct Case {
    int a, b;
  };
  // The edge cases include one-value intervals and the full int span, whose width of 4294967295
  // does not fit in an int.
  const Case cases[] = {{0, 1}, {0, 2}, {-5, 5}, {10, 13}, {-3, -1},
                        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
                        {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}};
  for (const Case& c : cases) {
    // The extremes start reversed so that the first draw replaces both.
    int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
    for (int i = 0; i < kDraws; ++i) {
      const int v = wf::Random::Range(c.a, c.b);
      low = std::min(low, v);
      high = std::max(high, v);
    }
    EXPECT_GE(low, c.a) << c.a << ".." << c.b;
    EXPECT_LT(high, c.b) << c.a << ".." << c.b;
  }
}

TEST(Random, IntRangeWithEmptyIntervalReturnsFirstBound) {
  EXPECT_EQ(wf::Random::Range(3, 3), 3);
  // Integer bounds are not swapped when reversed: the first one is returned, unlike the float
  // overload, which accepts them in either order.
  EXPECT_EQ(wf::Random::Range(5, 2), 5);
  EXPECT_EQ(wf::Random::Range(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()),
            std::numeric_limits<int>::max());
}

TEST(Random, IntRangeCoversEveryValueEvenly) {
  wf::Random::Seed(11);
  std::array<int, 10> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[wf::Random::Range(0, 10)];
  for (int c : counts) {
    // Each value is expected 2000 times, and the limits are 1600 and 2400.
    EXPECT_GT(c, kDraws / 10 * 8 / 10);
    EXPECT_LT(c, kDraws / 10 * 12 / 10);
  }
}

TEST(Random, FloatRangeAndValueStayInClosedInterval) {
  wf::Random::Seed(3);
  struct Case {
    float a, b;
  };
  const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 7.25f}, {5.0f, 1.0f}, {0.1f, 0.3f}, {-1e30f, 1e30f}, {2.0f, 2.0f}};
  for (const Case& c : cases) {
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
      const float v = wf::Random::Range(c.a, c.b);
      ASSERT_GE(v, lo) << c.a << ".." << c.b;
      ASSERT_LE(v, hi) << c.a << ".." << c.b;
      sum += v;
    }
    const double mid = (static_cast<double>(lo) + hi) / 2;
    // The margin is 2 percent of the width: for 5 to 1 the mean must be within about 0.08 of 3.
    // The small constant keeps it above zero when both bounds are equal.
    EXPECT_NEAR(sum / kDraws, mid, (static_cast<double>(hi) - lo) * 0.02 + 1e-6) << c.a << ".." << c.b;
  }
  double sum = 0;
  for (int i = 0; i < kDraws; ++i) {
    const float v = wf::Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
}

TEST(Random, SeedMakesTheSequenceRepeatable) {
  // Mixing the three kinds of draw shows that one seed fixes them all, in order; the floats are
  // compared exactly.
  const auto draw = [](std::uint32_t seed) {
    wf::Random::Seed(seed);
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
      values.push_back(static_cast<float>(wf::Random::Range(0, 1000)));
      values.push_back(wf::Random::Value());
      values.push_back(wf::Random::Range(-4.0f, 4.0f));
    }
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

}  // namespace

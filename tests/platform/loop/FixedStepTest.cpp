#include "platform/loop/FixedStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace wf::test {
namespace {

constexpr float kStep = 1.0f / 60.0f;

TEST(FixedStepTest, MeasuredTimeBecomesWholeStepsWithTheRestCarried) {
  struct Case {
    std::vector<double> elapsed;
    std::vector<int> steps;
  };
  const std::vector<Case> cases{
      {{1.0 / 60.0, 1.0 / 60.0}, {1, 1}},
      // Uneven frames still add up to one step per 1/60 s.
      {{0.010, 0.010, 0.010, 0.010}, {0, 1, 0, 1}},
      {{0.020, 0.020, 0.020}, {1, 1, 1}},
      {{0.040}, {2}},
      // A stall owes at most the catch-up limit; the rest is dropped, not paid later.
      {{2.0, 0.010}, {4, 0}},
      {{-1.0, 1.0 / 60.0}, {0, 1}},
  };
  for (const Case& c : cases) {
    FixedStep clock(kStep, 4);
    std::vector<int> steps;
    for (double e : c.elapsed) steps.push_back(clock.Advance(e));
    EXPECT_EQ(steps, c.steps) << "first elapsed " << c.elapsed.front();
  }
}

TEST(FixedStepTest, FramesOfVaryingLengthGiveTheSameStepsAsTheirTotal) {
  // Frames between 14 and 20 ms over 10 s: one step per 1/60 s, give or take the carry.
  FixedStep clock(kStep, 4);
  int steps = 0;
  double total = 0.0;
  for (int i = 0; i < 600; ++i) {
    const double frame = 0.014 + 0.006 * static_cast<double>(i % 7) / 6.0;
    total += frame;
    steps += clock.Advance(frame);
  }
  EXPECT_EQ(steps, static_cast<int>(total * 60.0));
}

}  // namespace
}  // namespace wf::test

/*
 * Checks how a lottery turns its lists of ids, odds, maximum counts, won counts and special ids
 * into weighted prizes, and how DrawPrize picks one. The constructor sets up weights and remaining
 * counts and logs invalid ones; DrawPrize then chooses among the prizes still available and lowers
 * a limited prize's count. A SeedRandom is passed only where the exact draw matters.
 */
#include "core/LotterySystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTest.h"
#include "core/SeedRandom.h"

namespace {

using LotterySystemTest = CoreTest;

std::vector<int> Weights(const LotterySystem& lottery) {
  std::vector<int> weights;
  for (const LotteryPrize& prize : lottery.prizeConfigs) weights.push_back(prize.probability);
  return weights;
}

TEST_F(LotterySystemTest, WeightsComeFromOddsOrEqualSharesAndTripleForSpecialIds) {
  struct Case {
    std::vector<float> pids;
    std::vector<float> odds;
    std::vector<int> special;
    std::vector<int> weights;
  };
  // A weight is the odds times 10000, or 10000 divided by the number of prizes where no odds are
  // given, and is tripled for special ids. In the fourth case, 0.6 gives 6000, the second prize
  // gets 3333 and the special third 3 x 3333 = 9999. The total therefore need not be 10000.
  const Case cases[] = {
      {{1, 2, 3}, {0.25f, 0.5f, 0.25f}, {}, {2500, 5000, 2500}},
      {{1, 2, 3}, {}, {}, {3333, 3333, 3333}},
      {{1, 2}, {0.1f, 0.9f}, {1}, {3000, 9000}},
      {{1, 2, 3}, {0.6f}, {3}, {6000, 3333, 9999}},  // ids beyond the odds share equally
      {{4.9f, 4.2f}, {0.5f, 0.5f}, {4}, {15000, 15000}},  // both truncate to the special id 4
      {std::vector<float>(32, 1.0f), {}, {}, std::vector<int>(32, 312)},  // 312.5 rounds to even
  };
  for (const Case& c : cases) {
    const LotterySystem lottery(c.pids, c.odds, {}, {}, c.special, nullptr);
    EXPECT_EQ(Weights(lottery), c.weights);
    int total = 0;
    for (int w : c.weights) total += w;
    EXPECT_EQ(lottery._totalProbability, total);
  }
}

TEST_F(LotterySystemTest, RemainingCountsAreMaximumLessAmountWon) {
  // The subtraction comes before truncation: 3 - 1.5 = 1.5 gives 1, while truncating the won count
  // first would give 2. An unlimited prize stays at -1 even with 9 already won.
  const LotterySystem lottery({2.9f, 5, 6}, {}, {3, -1}, {1.5f, 9}, {}, nullptr);
  ASSERT_EQ(lottery.prizeConfigs.size(), 3u);
  EXPECT_EQ(lottery.prizeConfigs[0].prizeId, 2);
  EXPECT_EQ(lottery.prizeConfigs[0].remainingCount, 1);   // (int)(3 - 1.5)
  EXPECT_EQ(lottery.prizeConfigs[1].remainingCount, -1);  // maximum -1: unlimited
  EXPECT_EQ(lottery.prizeConfigs[2].remainingCount, -1);  // no maximum: unlimited
}

TEST_F(LotterySystemTest, LimitedPrizeIsWonOnceAndThenNeverAgain) {
  LotterySystem lottery({7, 8}, {0.5f, 0.5f}, {1, -1}, {0, 0}, {}, nullptr);
  int sevens = 0;
  // At even odds, 200 draws without a single 7 are practically impossible. After the first 7 its
  // remaining count is 0, so the prize drops out and 8 is the only choice.
  for (int i = 0; i < 200; ++i) {
    const int prize = lottery.DrawPrize();
    ASSERT_TRUE(prize == 7 || prize == 8);
    if (prize == 7) ++sevens;
  }
  EXPECT_EQ(sevens, 1);
  EXPECT_EQ(lottery.prizeConfigs[0].remainingCount, 0);
  EXPECT_EQ(lottery.prizeConfigs[1].remainingCount, -1);
}

TEST_F(LotterySystemTest, NothingToDrawGivesMinusOneWithItsMessage) {
  struct Case {
    std::vector<float> odds;
    std::vector<float> maximum;
    const char* message;
  };
  // A prize can be unavailable because none remain, or available with no weight to draw by. Both
  // give -1, told apart by the message.
  const Case cases[] = {
      {{0.5f}, {2}, "无可用奖品"},  // the only prize is used up (2 of 2 won)
      {{0.0f}, {-1}, "可用奖品概率总和必须大于0"},
  };
  for (const Case& c : cases) {
    logged.clear();
    LotterySystem lottery({3}, c.odds, c.maximum, {2}, {}, nullptr);
    EXPECT_EQ(lottery.DrawPrize(), -1);
    EXPECT_TRUE(Logged(c.message)) << c.message;
  }
}

TEST_F(LotterySystemTest, ValidationReportsNegativeWeightsAndCounts) {
  // The weights are -1000 and 2000. Prize 6 has 1 - 3 = -2 left, below the -1 that stands for
  // unlimited. Both problems are logged, but the lottery is still built and the negative weight
  // enters the total.
  const LotterySystem lottery({5, 6}, {-0.1f, 0.2f}, {-1, 1}, {0, 3}, {}, nullptr);
  EXPECT_EQ(lottery._totalProbability, -1000 + 2000);
  EXPECT_TRUE(Logged("奖品ID:5 概率不能为负数"));
  EXPECT_TRUE(Logged("奖品ID:6 数量不能小于-1"));
  EXPECT_FALSE(Logged("奖品ID:6 概率不能为负数"));
}

TEST_F(LotterySystemTest, SeededDrawCountsOneStepOfTheRunGenerator) {
  SeedRandom random(0);  // first draw 0.21132116: r = floor(0.21132116 * 10000) = 2113
  LotterySystem lottery({1, 2}, {0.2f, 0.8f}, {}, {}, {}, &random);
  // The first prize covers r from 0 to 1999, so 2113 falls to the second.
  EXPECT_EQ(lottery.DrawPrize(), 2);
  EXPECT_EQ(random.count, 1);

  SeedRandom same(0);
  // Raising the first weight to 2114 makes 2113 the last value that prize covers. The strict
  // comparison gives a prize exactly as many values of r as its weight.
  LotterySystem boundary({1, 2}, {0.2114f, 0.7886f}, {}, {}, {}, &same);
  EXPECT_EQ(boundary.DrawPrize(), 1) << "r < running sum: 2113 < 2114";
}

}  // namespace

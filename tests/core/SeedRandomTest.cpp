/*
 * Checks that the seeded generator gives a fixed, countable sequence and that
 * GameManager::GetRandomQuality draws from it in a reproducible way. The draw operations add one
 * to count, so a seed and a count are enough to restore a generator at the same point. Values are
 * compared exactly, because a resumed run must repeat the sequence without drift.
 */
#include "core/SeedRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "CoreTest.h"
#include "core/GameManager.h"

namespace {

TEST(SeedRandom, StepsFromSeedZeroRoundToEightPlaces) {
  SeedRandom random(0);
  EXPECT_EQ(random.Rand(), 0.21132116f);
  EXPECT_EQ(random.Rand(), 0.70942215f);
  EXPECT_EQ(random.Rand(), 0.54677212f);
  EXPECT_EQ(random.Rand(), 0.73880316f);
  EXPECT_EQ(random.count, 0) << "Rand itself does not count";
}

TEST(SeedRandom, ClockSeedWrapsOnItsFirstStep) {
  // About the ticks of 2024: seed * 9301 overflows 64 bits to a negative value.
  SeedRandom random(638500000000000000);
  EXPECT_EQ(random.Rand(), 0.79486025f);
  EXPECT_EQ(random.Rand(), 0.2065415f);
  EXPECT_EQ(random.Rand(), 0.253768f);
}

TEST(SeedRandom, EveryDrawOperationCountsOneStep) {
  SeedRandom random(0);
  EXPECT_EQ(random.Range(10, 20), 12);  // 10 + floor(0.21132116 * 10)
  EXPECT_EQ(random.Range(4), 2);        // floor(0.70942215 * 4)
  // The argument's type selects the overload: a float gives a float result without rounding down,
  // an int gives a whole number below the bound.
  EXPECT_FLOAT_EQ(random.Range(2.0f), 0.54677212f * 2.0f);
  EXPECT_FALSE(random.TrueOrFalse(0.7f));  // 0.73880316 < 0.7 fails
  EXPECT_EQ(random.count, 4);
}

TEST(SeedRandom, ResumingReplaysTheSavedNumberOfDraws) {
  constexpr std::int64_t seed = 638512345678901234;
  SeedRandom played(seed);
  // The three kinds of draw alternate, 19 of each. The count does not record which kind was used,
  // so resuming works only if each of them takes exactly one step.
  for (int i = 0; i < 57; ++i) {
    if (i % 3 == 0) played.Range(0, 7);
    if (i % 3 == 1) played.TrueOrFalse(0.5f);
    if (i % 3 == 2) GameManager::GetRandomQuality({0.5f, 0.5f}, &played);
  }
  ASSERT_EQ(played.count, 57);

  SeedRandom loaded(seed, played.count);
  EXPECT_EQ(loaded.count, 57);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded.Range(0, 1000000), played.Range(0, 1000000)) << "draw " << 58 + i;
  EXPECT_EQ(loaded.count, played.count);
}

TEST(SeedRandom, ResumingReachesTheStateOfAStepByStepReplay) {
  // Zero, a small negative seed, a clock seed that wraps, the extremes of the type; counts across
  // the bits of the jump and past the generator's period of 233280.
  const std::int64_t seeds[] = {0, -5, 638512345678901234, std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()};
  const int counts[] = {0, 1, 2, 3, 57, 1024, 233279, 233280, 233281, 1000003};
  for (const std::int64_t seed : seeds) {
    SeedRandom replayed(seed);
    int steps = 0;
    // The counts must stay in ascending order, because replayed moves forward from one count to
    // the next and is not started again.
    for (const int count : counts) {
      while (steps < count) {
        replayed.Rand();
        ++steps;
      }
      SeedRandom resumed(seed, count);
      // Drawing from a copy leaves replayed at exactly count steps for the next round.
      SeedRandom next = replayed;
      EXPECT_EQ(resumed.Rand(), next.Rand()) << "seed " << seed << " after " << count;
      EXPECT_EQ(resumed.Rand(), next.Rand()) << "seed " << seed << " after " << count;
    }
  }
}

using RandomQualityTest = CoreTest;

TEST_F(RandomQualityTest, SeededDrawPicksFirstRunningSumReachingIt) {
  struct Case {
    std::int64_t seed;  // the first draw of these seeds is 0.5, 0.7 and 0.21132116
    std::vector<float> odds;
    int expected;
  };
  // The odds are added up until the sum reaches the draw. Seed 0 draws 0.21132116: 0.2 is below it
  // and 0.2 + 0.8 reaches it, which gives index 1. With 0.7 drawn, the two zero odds are passed
  // over and index 2 is taken.
  const Case cases[] = {
      {139283, {0.5f, 0.5f}, 0},            // equality counts
      {185939, {0.5f, 0.5f}, 1},
      {0, {0.2f, 0.8f}, 1},
      {0, {0.9f, 0.1f, 0.0f, 0.0f}, 0},
      {185939, {0.0f, 0.0f, 0.7f, 0.3f}, 2},
  };
  for (const Case& c : cases) {
    SeedRandom random(c.seed);
    EXPECT_EQ(GameManager::GetRandomQuality(c.odds, &random), c.expected) << "seed " << c.seed;
    EXPECT_EQ(random.count, 1);
  }
}

TEST_F(RandomQualityTest, OddsThatNeverReachTheDrawGiveAnUnseededUniformIndex) {
  std::vector<int> seen(2, 0);
  for (int i = 0; i < 200; ++i) {
    SeedRandom random(185939);  // draws 0.7, beyond 0.2 + 0.2
    const int index = GameManager::GetRandomQuality({0.2f, 0.2f}, &random);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 2);
    ++seen[static_cast<std::size_t>(index)];
    // The draw is the same in each round, so the changing index has to come from another source.
    // That fallback must not advance the run's generator, whose count stays at 1.
    EXPECT_EQ(random.count, 1);
  }
  // With 200 even picks between two indices, the chance that one of them is missing is 2^-199.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(RandomQualityTest, WithoutGeneratorDrawsFromThePlatformGenerator) {
  auto draw = [] {
    std::vector<int> indices;
    for (int i = 0; i < 100; ++i) indices.push_back(GameManager::GetRandomQuality({0.25f, 0.25f, 0.25f, 0.25f}, nullptr));
    return indices;
  };
  wf::Random::Seed(7);
  const std::vector<int> first = draw();
  // Seeding again with the same number must repeat the whole list, which shows that the draws come
  // from wf::Random when no generator is given.
  wf::Random::Seed(7);
  EXPECT_EQ(draw(), first);
  for (int quality = 0; quality < 4; ++quality) {
    EXPECT_NE(std::find(first.begin(), first.end(), quality), first.end()) << quality;
  }
}

}  // namespace

/*
 * Builds shops from the fixture configuration and checks how offers get their quality and price,
 * what a restock contains and how paid restocks add up. The first two tests call the static odds
 * functions directly; the rest construct a shop, which stocks it at once, and read goods. Where
 * draws matter, a SeedRandom is passed in and its count shows how many steps the shop took from
 * it. Tests whose outcome does not depend on the draws pass a null generator.
 */
#include "core/BusinessData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "CoreTest.h"
#include "core/SeedRandom.h"

namespace {

using BusinessDataTest = CoreTest;

constexpr int kShop = 139;  // pools: values {20..23, 24.7}, values3 {30, 31, 32}, values2 {40}

TEST_F(BusinessDataTest, QualityOddsShiftWithTheDayUntilDayTwenty) {
  // The odds move in a straight line from {0.9, 0.1, 0, 0} to {0.4, 0.4, 0.15, 0.05} over twenty
  // days, so day 10 is halfway: 0.9 - 0.5 x 0.5 = 0.65. Day 35 equals day 20 because the shift
  // stops there. On day 0 the two raised zeros bring the sum to 1.02, hence the division.
  struct Case {
    int day;
    std::vector<float> odds;
  };
  const Case cases[] = {
      {0, {0.9f / 1.02f, 0.1f / 1.02f, 0.01f / 1.02f, 0.01f / 1.02f}},  // zero odds raised to the 0.01 floor
      {10, {0.65f, 0.25f, 0.075f, 0.025f}},
      {20, {0.4f, 0.4f, 0.15f, 0.05f}},
      {35, {0.4f, 0.4f, 0.15f, 0.05f}},
  };
  for (const Case& c : cases) {
    const std::vector<float> odds = BusinessData::GetDynamicQualityProb(c.day, {0.9f, 0.1f, 0.0f, 0.0f});
    ASSERT_EQ(odds.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(odds[i], c.odds[i], 1e-6) << "day " << c.day << " quality " << i;
  }
}

TEST_F(BusinessDataTest, NormalizingNothingFallsBackToTheBaseOdds) {
  const std::vector<float> base{0.9f, 0.1f, 0.0f, 0.0f};
  EXPECT_EQ(BusinessData::NormalizeProbability({0.0f, 0.0f, 0.0f, 0.0f}, base), base);
  EXPECT_TRUE(Logged("概率总和为0，返回初始概率！"));
}

TEST_F(BusinessDataTest, RestockOffersFourDrawnTwoFixedQualityOneRareAndTheLastOffer) {
  SeedRandom random(42);
  const BusinessData shop(kShop, 3, &random);
  EXPECT_EQ(random.count, 4) << "only the first four qualities use the run's generator";
  ASSERT_EQ(shop.goods.size(), 8u);

  std::vector<int> firstFour;
  for (std::size_t i = 0; i < 4; ++i) {
    const CardGoods& offer = shop.goods[i];
    firstFour.push_back(offer.cid);
    EXPECT_EQ(offer.amount, 1);
    const int prices[] = {2, 4, 8, 16};
    ASSERT_GE(offer.quality, 0);
    ASSERT_LE(offer.quality, 3);
    EXPECT_EQ(offer.price, prices[offer.quality]);
  }
  // adjacent_find compares only neighbours, so equal ids must be brought together first. The five
  // pool values stay distinct after truncation (24.7 becomes 24), so a repeated id would mean a
  // repeated position.
  std::sort(firstFour.begin(), firstFour.end());
  EXPECT_EQ(std::adjacent_find(firstFour.begin(), firstFour.end()), firstFour.end()) << "no position twice";
  for (int cid : firstFour) EXPECT_TRUE(cid >= 20 && cid <= 24) << cid;

  // Two different positions out of a pool of three; these picks leave random.count at 4.
  EXPECT_NE(shop.goods[4].cid, shop.goods[5].cid);
  for (std::size_t i = 4; i < 6; ++i) {
    EXPECT_TRUE(shop.goods[i].cid >= 30 && shop.goods[i].cid <= 32);
    EXPECT_EQ(shop.goods[i], CardGoods(shop.goods[i].cid, 1, 2, 7));
  }
  EXPECT_EQ(shop.goods[6], CardGoods(40, 1, 3, 4));
  EXPECT_EQ(shop.goods[7], CardGoods(96, 99, 0, 2));
}

TEST_F(BusinessDataTest, FirstOfferQualityFollowsTheDaysOddsAndPricesDouble) {
  struct Case {
    std::int64_t seed;  // seeds whose first draw is the value noted
    int day;
    int quality;
    int price;
  };
  // The draw is compared with the running sum of the day's odds. Day 10 sums to 0.65, 0.9, 0.975
  // and 1, so 0.85 gives quality 1, 0.95 quality 2 and 0.985 quality 3. The same 0.95 gives only
  // quality 1 on day 0, where the second sum is about 0.98.
  const Case cases[] = {
      {139283, 0, 0, 2},   // 0.5
      {10979, 0, 1, 4},    // 0.95
      {160564, 0, 2, 8},   // 0.985: quality 2 on day 0 only through the 0.01 floor
      {187677, 0, 3, 16},  // 0.995
      {220931, 10, 1, 4},  // 0.85
      {10979, 10, 2, 8},   // 0.95
      {160564, 10, 3, 16}, // 0.985
      {92627, 20, 0, 2},   // 0.3
      {139283, 20, 1, 4},  // 0.5
      {220931, 20, 2, 8},  // 0.85
  };
  for (const Case& c : cases) {
    SeedRandom random(c.seed);
    const BusinessData shop(kShop, c.day, &random);
    EXPECT_EQ(shop.goods.front().quality, c.quality) << "seed " << c.seed << " day " << c.day;
    EXPECT_EQ(shop.goods.front().price, c.price);
  }
}

TEST_F(BusinessDataTest, PaidRestocksRaiseTheDebtUntilTheDailyRestock) {
  SeedRandom random(1);
  BusinessData shop(kShop, 0, &random);
  for (int i = 0; i < 3; ++i) shop.MoneyRefresh(0, &random);
  EXPECT_EQ(shop.refreshCount, 3);
  // The n-th paid restock since the last daily one adds n to the debt.
  EXPECT_EQ(shop.debt, 1 + 2 + 3);
  shop.EveryDayRefresh(1, &random);
  // The daily restock clears the count but leaves the debt of 6 standing.
  EXPECT_EQ(shop.refreshCount, 0);
  EXPECT_EQ(shop.debt, 6);
  EXPECT_EQ(shop.goods.size(), 8u);
  EXPECT_EQ(shop.goods.back(), CardGoods(96, 99, 0, 2));
  // Five restocks of four draws each: the constructor's, three paid and one daily.
  EXPECT_EQ(random.count, 4 * 5);
}

TEST_F(BusinessDataTest, PoolsAreTakenByPositionAndShortPoolsLoseTheirOffers) {
  // Positions are drawn without repeats, but the values at them may be equal, so one id can fill
  // all four offers.
  const BusinessData repeats(10, 0, nullptr);
  ASSERT_EQ(repeats.goods.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(repeats.goods[i].cid, 50);

  // A pool with too few entries drops the offers it cannot fill and logs it; the last offer is
  // still added.
  const BusinessData shortPools(11, 0, nullptr);
  ASSERT_EQ(shortPools.goods.size(), 2u);
  EXPECT_EQ(shortPools.goods[0].cid, 50);
  EXPECT_EQ(shortPools.goods[1], CardGoods(96, 99, 0, 2));
  EXPECT_TRUE(Logged("too few goods"));
}

}  // namespace

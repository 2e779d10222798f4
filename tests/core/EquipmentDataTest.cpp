/*
 * Checks how an item card's values become an affix and how a new item rolls its fetters. The
 * conversion is tested alone through the static ConvertRealValues, then as part of the
 * constructor. SeedRandom shows both which fetters were drawn and how many draws were used.
 */
#include "core/EquipmentData.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTest.h"
#include "core/SeedRandom.h"

namespace {

using EquipmentDataTest = CoreTest;

TEST_F(EquipmentDataTest, QualityScalesTheChosenEntry) {
  struct Case {
    std::vector<float> values;
    int quality;
    AffixValue expected;
  };
  // values[0] is the position of the entry to scale, values[1] the kind, and the entries start at
  // position 2. Qualities 0 to 4 multiply by 1, 2, 3, 6 and 12, so {2, 0, 7, 0} at quality 3 gives
  // 7 x 6 = 42.
  const Case cases[] = {
      {{2, 0, 7, 0}, 3, {0, {42, 0}}},
      {{3, 1, 0, 0.05f}, 1, {1, {0, 0.1f}}},
      {{2, 0, 1, 0}, 0, {0, {1, 0}}},
      {{2, 0, 1, 0}, 1, {0, {2, 0}}},
      {{2, 0, 1, 0}, 2, {0, {3, 0}}},
      {{2, 0, 1, 0}, 3, {0, {6, 0}}},
      {{2, 0, 1, 0}, 4, {0, {12, 0}}},
      {{2, 0, 1.5f, 0.5f}, 2, {0, {4, 0.5f}}},   // 4.5 rounds to even
      {{2, 0, 2.5f, 0}, 2, {0, {8, 0}}},          // 7.5 rounds to even
      {{3, 0, 0.5f, 0.5f}, 2, {0, {0.5f, 1.5f}}}, // an entry below 1 is a rate: never rounded
      {{1, 0, 7, 0}, 3, {0, {7, 0}}},             // a position below 2 scales nothing
      {{2, 3.9f, 5}, 1, {3, {10}}},               // the kind is truncated
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EquipmentData::ConvertRealValues(c.values, c.quality), c.expected)
        << "values[0] " << c.values[0] << " quality " << c.quality;
  }
}

TEST_F(EquipmentDataTest, MaterialItemRollsOneFetterPerSlotWithTheRunGenerator) {
  SeedRandom random(5);
  const EquipmentData item(1, 2, true, random);
  EXPECT_EQ(item.itemId, 1);
  EXPECT_EQ(item.quality, 2);
  EXPECT_TRUE(item.enable);
  EXPECT_EQ(item.affixValue, AffixValue(0, {21, 0}));
  ASSERT_EQ(item.fetterIds.size(), 3u);
  EXPECT_EQ(random.count, 3);

  // A second generator with the same seed repeats the draws, proving one draw per slot in slot
  // order. Range excludes its upper bound, so it yields 0 or 1.
  SeedRandom replay(5);
  for (int fetterId : item.fetterIds) EXPECT_EQ(fetterId, replay.Range(0, 2) == 0 ? 4 : 5);
}

TEST_F(EquipmentDataTest, FetterIdsAreTruncated) {
  SeedRandom random(9);
  EquipmentData item(4, 4, false, random);  // pool {2.9, 4}
  for (int i = 0; i < 10; ++i) {
    item.RerollFetters(random);
    for (int fetterId : item.fetterIds) EXPECT_TRUE(fetterId == 2 || fetterId == 4) << fetterId;
  }
  // Quality 4 has five slots, rolled once by the constructor and ten times in the loop.
  EXPECT_EQ(random.count, 5 * 11);
}

TEST_F(EquipmentDataTest, OtherKindsGiveAnInertItem) {
  SeedRandom random(5);
  // The requested quality and enabled state are dropped for a card that is not a material, and no
  // draw is spent, so later draws do not shift.
  const EquipmentData item(9, 3, true, random);
  EXPECT_EQ(item.affixValue, AffixValue(0, {-1, 0}));
  EXPECT_EQ(item.quality, 0);
  EXPECT_FALSE(item.enable);
  EXPECT_TRUE(item.fetterIds.empty());
  EXPECT_EQ(random.count, 0);
}

}  // namespace

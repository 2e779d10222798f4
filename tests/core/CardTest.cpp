/*
 * Checks that an attribute item's {4, 1} becomes {12, 1} at quality 2, and that other lengths give
 * {0, 0}.
 */
#include "core/Card.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CardTest, AttributeItemBonusScalesWithQuality) {
  EXPECT_EQ(Card::ConvertRealAttribute({4, 1}, 2), (std::vector<float>{12, 1}));
  EXPECT_EQ(Card::ConvertRealAttribute({4, 1, 3}, 2), (std::vector<float>{0, 0}));
  EXPECT_EQ(Card::ConvertRealAttribute({}, 0), (std::vector<float>{0, 0}));
}

}  // namespace

/*
 * Checks that a skill's value is its base plus level times increment, with the level held at
 * maxLv: level 9 counts as 3, giving 2 + 3 * 1 = 5.
 */
#include "core/Skill.h"

#include <gtest/gtest.h>

namespace {

TEST(Skill, RealValuesGrowWithTheLevelUpToTheMaximum) {
  Skill skill;
  skill.values = {1, 2, 0.5f};
  skill.upValues = {0, 1, 0.25f};
  skill.maxLv = 3;
  EXPECT_EQ(skill.ConvertRealValues(0), (std::vector<float>{1, 2, 0.5f}));
  EXPECT_EQ(skill.ConvertRealValues(2), (std::vector<float>{1, 4, 1.0f}));
  EXPECT_EQ(skill.ConvertRealValues(9), (std::vector<float>{1, 5, 1.25f}));
  // Missing upValues add nothing.
  skill.upValues = {1};
  EXPECT_EQ(skill.ConvertRealValues(1), (std::vector<float>{2, 2, 0.5f}));
}

}  // namespace

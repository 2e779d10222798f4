/*
 * Checks AutoBattleAI::Score, which rates a skill from its priority and a Facts snapshot of the
 * battle, so no battle has to run. Each test builds a skill with Record, sets the facts that
 * matter for its type and compares the score, which starts at the priority, moves by a bonus or
 * penalty and is held between 0 and 30.
 */
#include "battle/AutoBattleAI.h"

#include <gtest/gtest.h>

#include "battle/SkillType.h"
#include "core/Skill.h"

namespace {

Skill Record(SkillType type, int priority, std::vector<float> values = {1}) {
  Skill skill;
  skill.type = static_cast<int>(type);
  skill.priorityValue = priority;
  skill.values = std::move(values);
  return skill;
}

// Passed as the number of configured buffs, so an id of 21 is already out of range.
constexpr int kBuffs = 21;

AutoBattleAI::Facts Facts(int own, int opp, int targeting = 0) {
  AutoBattleAI::Facts facts;
  facts.ownSize = own;
  facts.oppSize = opp;
  facts.targetingOwner = targeting;
  return facts;
}

// Alone, or with all opponents already targeting the owner, taunting costs 5: 8 gives 3, and 2
// would give -3 but stops at 0. With two of three opponents left to draw, it earns 10.
TEST(AutoBattleAIScore, TauntWeighsTheOpponentsNotYetTargetingTheOwner) {
  const AutoBattleAI::Facts alone = Facts(1, 3);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Taunt, 8), alone, kBuffs), 3.0f);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Taunt, 2), alone, kBuffs), 0.0f);
  const AutoBattleAI::Facts oneOfThree = Facts(2, 3, 1);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Taunt, 8), oneOfThree, kBuffs), 18.0f);
  const AutoBattleAI::Facts bothTargeting = Facts(2, 2, 2);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Taunt, 8), bothTargeting, kBuffs), 3.0f);
}

TEST(AutoBattleAIScore, DefenseHelpsOnlyATargetedOwnerWithoutALastingLargeShield) {
  struct Case {
    int targeting;
    int shieldDuration;
    int shieldAmount;
    float score;
  };
  // The shield cancels the bonus of 5 only if it is both lasting and large; a duration of 1 or an
  // amount of 1000 is not enough.
  for (const Case& c : {Case{0, 0, 0, 10}, Case{1, 0, 0, 15}, Case{1, 3, 1500, 10}, Case{1, 1, 1500, 15},
                        Case{1, 3, 1000, 15}}) {
    AutoBattleAI::Facts facts = Facts(1, 1, c.targeting);
    facts.shieldDuration = c.shieldDuration;
    facts.shieldAmount = c.shieldAmount;
    EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Defense, 10), facts, kBuffs), c.score)
        << c.targeting << " " << c.shieldDuration << " " << c.shieldAmount;
  }
}

TEST(AutoBattleAIScore, SummonHealAndBuffBonusesAndTheClamp) {
  AutoBattleAI::Facts facts = Facts(3, 2);
  facts.ownLowHp = 2;
  facts.summonRoom = 1;
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Summon, -4), facts, kBuffs), 30.0f);
  facts.summonRoom = 0;
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Summon, -4), facts, kBuffs), 0.0f);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Summon, 40), facts, kBuffs), 30.0f);
  // Two allies low on HP add 10 to the priority of 6.
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Heal, 6), facts, kBuffs), 16.0f);

  int askedBuff = -1;
  bool askedOwn = false;
  facts.withoutBuff = [&](int buff, bool own) {
    askedBuff = buff;
    askedOwn = own;
    return 2;
  };
  // The buff id is the third value, cut to an int (14.9 gives 14). Two fighters without the buff
  // add 6.
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Buff, 4, {1, 2, 14.9f}), facts, kBuffs), 10.0f);
  EXPECT_EQ(askedBuff, 14);
  EXPECT_TRUE(askedOwn);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::DeBuff, 4, {1, 2, 3}), facts, kBuffs), 10.0f);
  // The Buff call left this true, so false proves that DeBuff asked about the opponents.
  EXPECT_FALSE(askedOwn);
  // Not a buff of the configuration: no bonus.
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::DeBuff, 4, {1, 2, 21}), facts, kBuffs), 4.0f);
  EXPECT_EQ(AutoBattleAI::Score(Record(SkillType::Attack, 4), facts, kBuffs), 4.0f);
}

}  // namespace

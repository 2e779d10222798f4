#include "battle/BuffManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BuffGuide.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

constexpr int I(BuffGuide b) { return static_cast<int>(b); }

Buff Record(BuffGuide id, int duration, bool isAttribute = true, std::vector<int> synthesis = {},
            bool perRound = false) {
  Buff buff;
  buff.id = I(id);
  buff.duration = duration;
  buff.isAttribute = isAttribute;
  buff.autoSynthesize = std::move(synthesis);
  buff.perRoundReduction = perRound;
  return buff;
}

// A manager with no icon row over the buff list of the game's content, in the parts these
// tests read: Shield lasts 3 and is no attribute buff, Poison combines 5 into HighPoison in
// pass 0, HighPoison 2 into UltimatePoison in pass 1, Bleed fades each round.
class BuffManagerTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    auto config = std::make_unique<ConfigManager>();
    for (int id = 0; id <= I(BuffGuide::BodyDetonation); ++id) config->buffs.push_back(Record(BuffGuide(id), 3));
    config->buffs[1] = Record(BuffGuide::Shield, 3, false);
    config->buffs[3] = Record(BuffGuide::Poison, 3, true, {15, 0, 5});
    config->buffs[6] = Record(BuffGuide::Bleed, 3, true, {}, true);
    config->buffs[7] = Record(BuffGuide::Barrier, -1, false);
    config->buffs[8] = Record(BuffGuide::Freeze, 2, false, {}, true);
    config->buffs[15] = Record(BuffGuide::HighPoison, 3, true, {16, 1, 2});
    wf::GameObject::Create("GameManager")->AddComponent<GameManager>()->configManager = std::move(config);
  }

  BuffManager buffs;
};

TEST_F(BuffManagerTest, ANewShieldBatchLastsItsDurationPlusTheShieldDurStat) {
  buffs.shieldDur = [] { return 2; };
  EXPECT_FALSE(buffs.AddBuff(I(BuffGuide::Shield), 5, false));
  ASSERT_EQ(buffs.buffDatas.size(), 1u);
  EXPECT_EQ(buffs.buffDatas[0].amount, 5);
  EXPECT_EQ(buffs.buffDatas[0].duration, 5);
  // Other buffs take no extra turns.
  EXPECT_TRUE(buffs.AddBuff(I(BuffGuide::Angry), 1, false));
  EXPECT_EQ(buffs.buffDatas[1].duration, 3);
}

TEST_F(BuffManagerTest, ReductionTakesNeverExpiringBatchesFirstThenTheSoonestToExpire) {
  buffs.buffDatas = {BuffData(I(BuffGuide::Angry), 4, 1), BuffData(I(BuffGuide::Calm), 9, 2),
                     BuffData(I(BuffGuide::Angry), 3, -1)};
  buffs.ReduceBuff(I(BuffGuide::Angry), 5);
  ASSERT_EQ(buffs.buffDatas.size(), 2u);
  EXPECT_EQ(buffs.buffDatas[0].buffId, I(BuffGuide::Angry));
  EXPECT_EQ(buffs.buffDatas[0].amount, 2);
  EXPECT_EQ(buffs.buffDatas[0].duration, 1);
  // A negative value takes away as much; more than is held empties the buff harmlessly.
  buffs.ReduceBuff(I(BuffGuide::Angry), -10);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Angry)), 0);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Calm)), 9);
}

TEST_F(BuffManagerTest, SetModeAddsOrTakesAwayTheDifference) {
  struct Case {
    int held;
    int value;
    int after;
    bool rebuild;
  };
  for (const Case& c : {Case{6, 2, 2, true}, Case{2, 6, 6, true}, Case{0, 0, 0, false}, Case{3, 3, 3, false}}) {
    buffs.buffDatas.clear();
    if (c.held > 0) buffs.buffDatas.emplace_back(I(BuffGuide::Angry), c.held, 3);
    EXPECT_EQ(buffs.AddBuff(I(BuffGuide::Angry), c.value, true), c.rebuild) << c.held << " -> " << c.value;
    EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Angry)), c.after) << c.held << " -> " << c.value;
  }
  // Holding 2 and setting 6 adds one batch of 4.
  EXPECT_EQ(buffs.buffDatas.size(), 1u);
  buffs.buffDatas = {BuffData(I(BuffGuide::Angry), 2, 3)};
  buffs.AddBuff(I(BuffGuide::Angry), 6, true);
  ASSERT_EQ(buffs.buffDatas.size(), 2u);
  EXPECT_EQ(buffs.buffDatas[1].amount, 4);
}

TEST_F(BuffManagerTest, AddModeWithNothingToAddOrTakeChangesNothing) {
  EXPECT_FALSE(buffs.AddBuff(I(BuffGuide::Angry), -1, false));
  EXPECT_FALSE(buffs.AddBuff(I(BuffGuide::Angry), 0, false));
  EXPECT_TRUE(buffs.buffDatas.empty());
  // A buff id outside the configuration is ignored.
  EXPECT_FALSE(buffs.AddBuff(99, 3, false));
  EXPECT_FALSE(buffs.AddBuff(-1, 3, false));
  EXPECT_TRUE(buffs.buffDatas.empty());
}

TEST_F(BuffManagerTest, PoisonCombinesIntoHighPoisonAndOnIntoUltimatePoisonInTheSameCall) {
  buffs.AddBuff(I(BuffGuide::Poison), 4, false);
  buffs.AddBuff(I(BuffGuide::Poison), 7, false);
  // 11 Poison: 10 become 2 HighPoison in pass 0, which become 1 UltimatePoison in pass 1.
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Poison)), 1);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::HighPoison)), 0);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::UltimatePoison)), 1);

  // Without the second rule the two HighPoison stay.
  BuffManager other;
  GameManager::instance->configManager->buffs[15].autoSynthesize.clear();
  other.AddBuff(I(BuffGuide::Poison), 4, false);
  other.AddBuff(I(BuffGuide::Poison), 7, false);
  EXPECT_EQ(other.GetBuffAmount(I(BuffGuide::Poison)), 1);
  EXPECT_EQ(other.GetBuffAmount(I(BuffGuide::HighPoison)), 2);
}

TEST_F(BuffManagerTest, AResultOfPassOneWaitsForTheNextAddedBatch) {
  // Pass 1 runs after pass 0, so HighPoison made in pass 1 is not combined by pass 0 again:
  // here HighPoison combines in pass 0 and Poison in pass 1.
  GameManager::instance->configManager->buffs[3].autoSynthesize = {15, 1, 5};
  GameManager::instance->configManager->buffs[15].autoSynthesize = {16, 0, 2};
  buffs.AddBuff(I(BuffGuide::Poison), 10, false);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::HighPoison)), 2);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::UltimatePoison)), 0);
  buffs.AddBuff(I(BuffGuide::Angry), 1, false);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::HighPoison)), 0);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::UltimatePoison)), 1);
}

TEST_F(BuffManagerTest, ADurationTickExpiresBatchesAndReportsAttributeBuffs) {
  buffs.buffDatas = {BuffData(I(BuffGuide::Shield), 5, 1), BuffData(I(BuffGuide::Barrier), 2, -1),
                     BuffData(I(BuffGuide::Angry), 1, 2)};
  // Shield is no attribute buff.
  EXPECT_FALSE(buffs.ReduceBuffDuration());
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Shield)), 0);
  ASSERT_EQ(buffs.buffDatas.size(), 2u);
  EXPECT_EQ(buffs.buffDatas[0].duration, -1);
  EXPECT_EQ(buffs.GetBuffDuration(I(BuffGuide::Angry)), 1);
  EXPECT_TRUE(buffs.ReduceBuffDuration());
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Angry)), 0);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Barrier)), 2);
  EXPECT_EQ(buffs.GetBuffDuration(I(BuffGuide::Barrier)), -1);
  EXPECT_EQ(buffs.GetBuffDuration(I(BuffGuide::Shield)), 0);
}

TEST_F(BuffManagerTest, PerRoundReductionTakesOneStackOfTheFadingBuffsHeld) {
  buffs.buffDatas = {BuffData(I(BuffGuide::Bleed), 3, 3), BuffData(I(BuffGuide::Angry), 2, 3)};
  EXPECT_TRUE(buffs.PerRoundReduction());
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Bleed)), 2);
  EXPECT_EQ(buffs.GetBuffAmount(I(BuffGuide::Angry)), 2);
  // Freeze fades too, but is not held and is no attribute buff.
  buffs.buffDatas.clear();
  EXPECT_FALSE(buffs.PerRoundReduction());
}

}  // namespace

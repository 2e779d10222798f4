/*
 * Checks the ActorController rules for properties, stats, chances and HP, and
 * CharacterData::CalHP, on plain data with no battle running. SetUp installs a small ConfigManager
 * in a GameManager, from which the growth of a card is read; the tests then fill a character's
 * buffs and compare the results with numbers worked by hand. The first argument of an affix picks
 * how it counts: here 0 and 1 are the flat amount and the rate of a property, 6 and 7 the same for
 * a stat, and 4 adds to a chance.
 */
#include "battle/ActorController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ChanceType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/PropertyType.h"
#include "core/StatGuide.h"
#include "platform/scene/GameObject.h"
#include "tests/support/HeadlessTest.h"

namespace {

constexpr float F(PropertyType t) { return static_cast<float>(t); }
constexpr float F(ChanceType t) { return static_cast<float>(t); }
constexpr float F(StatGuide t) { return static_cast<float>(t); }
constexpr int I(PropertyType t) { return static_cast<int>(t); }
constexpr int I(ChanceType t) { return static_cast<int>(t); }
constexpr int I(StatGuide t) { return static_cast<int>(t); }

// A character outside any battle whose affixes are its buffs alone, over a configuration with
// one growing character card (card 1: attribute 0, growth 2 Power per level + 4).
class ActorControllerTest : public wf::test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    auto config = std::make_unique<ConfigManager>();
    // Slot 0 stays a default card, so a character with id 0 gets no growth and its results come
    // from its buffs alone.
    config->cards.resize(2);
    config->cards[1].id = 1;
    config->cards[1].values = {0, 1};
    Attribute attribute;
    attribute.growthValues = {AffixValue(0, {2, F(PropertyType::Power)}), AffixValue(1, {0.5f, 0})};
    config->attributes.push_back(attribute);
    // The move empties config, so the cards and attributes have to be complete before this line.
    wf::GameObject::Create("GameManager")->AddComponent<GameManager>()->configManager = std::move(config);
    character.id = 0;
  }

  CharacterData character;
};

// Rounding up happens twice: 10 x 1.25 = 12.5 gives 13, then 13 x 1.1 = 14.3 gives 15. A single
// rounding at the end would give 14 (13.75 rounded up).
TEST_F(ActorControllerTest, PropertyIsRoundedUpThenRaisedByAllAttributes) {
  character.buffs = {AffixValue(0, {10, F(PropertyType::Power)}), AffixValue(1, {0.25f, F(PropertyType::Power)})};
  EXPECT_EQ(ActorController::GetProperty(character, I(PropertyType::Power)), 13);
  character.buffs.emplace_back(7, std::vector<float>{0.1f, F(StatGuide::AllAttributes)});
  EXPECT_EQ(ActorController::GetProperty(character, I(PropertyType::Power)), 15);
  // Another property only takes the AllAttributes rate, over nothing.
  EXPECT_EQ(ActorController::GetProperty(character, I(PropertyType::Def)), 0);
}

TEST_F(ActorControllerTest, PropertyAndStatNeverGoBelowZero) {
  character.buffs = {AffixValue(0, {-3, F(PropertyType::Def)})};
  EXPECT_EQ(ActorController::GetProperty(character, I(PropertyType::Def)), 0);
  EXPECT_EQ(ActorController::GetGameStatWithAffix(character, -4, I(StatGuide::CauseDmg)), 0);
}

// (10 + 2) x 1.5 = 18, where applying the rate first would give 17. The HealingAmt affix must not
// leak into CauseDmg, and a stat without affixes returns its base.
TEST_F(ActorControllerTest, StatAddsFlatValuesToTheBaseBeforeTheRate) {
  character.buffs = {AffixValue(6, {2, F(StatGuide::CauseDmg)}), AffixValue(7, {0.5f, F(StatGuide::CauseDmg)}),
                     AffixValue(6, {100, F(StatGuide::HealingAmt)})};
  EXPECT_EQ(ActorController::GetGameStatWithAffix(character, 10, I(StatGuide::CauseDmg)), 18);
  EXPECT_EQ(ActorController::GetGameStatWithAffix(character, 5, I(StatGuide::SumDur)), 5);
}

// Only the last affix counts, so Power is 4. The kind 4 entry has three values where a plain
// chance has two, so Crit stays 0.
TEST_F(ActorControllerTest, OnlyPlainTermsOfTheirKindsLengthCount) {
  character.buffs = {
      AffixValue(0, {5, F(PropertyType::Power), 1}),   // three values: ignored
      AffixValue(0, {7}),                               // one value: ignored
      AffixValue(2, {0, 10, F(PropertyType::Power)}),  // conditional: needs a live combatant
      AffixValue(19, {0, 2, F(PropertyType::Power)}),  // scaled: needs a live combatant
      AffixValue(3, {0, 1, F(PropertyType::Power)}),
      AffixValue(22, {0, 1, F(PropertyType::Power)}),
      AffixValue(5, {0, 0.5f, F(ChanceType::Crit)}),
      AffixValue(20, {0, 0.5f, F(ChanceType::Crit)}),
      AffixValue(8, {0, 10, F(StatGuide::AllAttributes)}),
      AffixValue(4, {0.3f, F(ChanceType::Crit), 0}),
      AffixValue(0, {4, F(PropertyType::Power)}),
  };
  EXPECT_EQ(ActorController::GetProperty(character, I(PropertyType::Power)), 4);
  EXPECT_FLOAT_EQ(ActorController::GetChance(character, I(ChanceType::Crit)), 0);
}

// Chances of one type add up: Dodge reaches 0.95 and is cut to 0.9, while Crit may pass 1.
TEST_F(ActorControllerTest, DodgeIsCappedAndOtherChancesAreNot) {
  character.buffs = {AffixValue(4, {0.5f, F(ChanceType::Dodge)}), AffixValue(4, {0.45f, F(ChanceType::Dodge)}),
                     AffixValue(4, {0.7f, F(ChanceType::Crit)}), AffixValue(4, {0.5f, F(ChanceType::Crit)})};
  EXPECT_EQ(ActorController::GetChance(character, I(ChanceType::Dodge)), 0.9f);
  EXPECT_FLOAT_EQ(ActorController::GetChance(character, I(ChanceType::Crit)), 1.2f);
  EXPECT_EQ(ActorController::GetChance(character, I(ChanceType::Combo)), 0.0f);
}

// 2.5 goes to 2 and 3.5 to 4. Rounding halves up would turn the first into 3, and truncating would
// turn the second into 3.
TEST_F(ActorControllerTest, HpRoundsHalvesToEven) {
  character.buffs = {AffixValue(0, {5, F(PropertyType::MaxHP)})};
  EXPECT_EQ(ActorController::GetHP(character, 0.5f), 2);
  character.buffs = {AffixValue(0, {7, F(PropertyType::MaxHP)})};
  EXPECT_EQ(ActorController::GetHP(character, 0.5f), 4);
  EXPECT_EQ(ActorController::GetHP(character, 1.0f), 7);
}

// At level 3 the growth is 2 x (3 + 4) = 14.
TEST_F(ActorControllerTest, GrowthOfTheCardsAttributeCounts) {
  CharacterData grown;
  grown.id = 1;
  grown.lv = 3;
  EXPECT_EQ(ActorController::GetProperty(grown, I(PropertyType::Power)), 14);
}

// The order shows in the result: 1e8 + 1 - 1e8 is 0, but adding the 1 last would give 1. If the
// condition let the 5 through, the sum would end at 8, the float spacing near 1e8.
TEST_F(ActorControllerTest, FamilySumKeepsListOrderAndCondition) {
  const std::vector<AffixValue> list{AffixValue(0, {1e8f}), AffixValue(0, {1}), AffixValue(1, {5}),
                                     AffixValue(0, {-1e8f})};
  const float sum = ActorController::GetAffixValue(
      list, [](const AffixValue& a) { return a.values[0]; }, [](const AffixValue& a) { return a.id == 0; });
  EXPECT_EQ(sum, 0.0f);  // 1e8 + 1 is 1e8 in single precision
}

// With 10 max HP, a change of 2 moves the share by 0.2. The larger changes overshoot and are held
// at 0 and 1.
TEST_F(ActorControllerTest, CalHpChangesTheShareWithinBounds) {
  character.buffs = {AffixValue(0, {10, F(PropertyType::MaxHP)})};
  character.hpRate = 0.5f;
  character.CalHP(2);
  EXPECT_FLOAT_EQ(character.hpRate, 0.7f);
  character.CalHP(-20);
  EXPECT_EQ(character.hpRate, 0.0f);
  character.CalHP(50);
  EXPECT_EQ(character.hpRate, 1.0f);
}

// Max HP is 0 here, and 0 / 0 would be NaN, which would then spoil every later sum with the share.
// No change keeps the share, a gain fills it and a loss empties it.
TEST_F(ActorControllerTest, CalHpWithoutMaxHpNeverStoresNaN) {
  character.hpRate = 0.4f;
  character.CalHP(0);
  EXPECT_EQ(character.hpRate, 0.4f);
  character.CalHP(3);
  EXPECT_EQ(character.hpRate, 1.0f);
  character.CalHP(-3);
  EXPECT_EQ(character.hpRate, 0.0f);
}

}  // namespace

/*
 * Checks that AffixRules takes a character's numbers from the installed LiveCombatantRules when
 * that holds the character, and from the character's own affixes otherwise. The link between the
 * two is the static pointer LiveCombatantRules::installed, which a test sets and TearDown clears.
 */
#include "core/AffixRules.h"

#include <gtest/gtest.h>

#include <optional>

#include "CoreTest.h"
#include "core/CharacterData.h"
#include "core/LiveCombatantRules.h"
#include "core/PropertyType.h"

namespace {

constexpr int kHero = 16;
constexpr int kMaxHp = static_cast<int>(PropertyType::MaxHP);

// A battle holding one character, whose combatant has 40 MaxHP, 0.5 of every chance and every
// stat doubled.
class OneCombatant : public LiveCombatantRules {
 public:
  // Characters are told apart by guid. For any other guid the methods return nullopt, which means
  // "not mine" and is different from an answer of zero.
  explicit OneCombatant(std::int64_t held) : held(held) {}
  std::optional<int> GetProperty(const CharacterData& c, int type) const override {
    if (c.guid != held) return std::nullopt;
    return type == kMaxHp ? 40 : 1;
  }
  std::optional<float> GetChance(const CharacterData& c, int) const override {
    return c.guid == held ? std::optional<float>(0.5f) : std::nullopt;
  }
  std::optional<int> GetGameStatWithAffix(const CharacterData& c, int baseV, int) const override {
    return c.guid == held ? std::optional<int>(baseV * 2) : std::nullopt;
  }

 private:
  std::int64_t held;
};

class AffixRulesTest : public CoreTest {
 protected:
  void TearDown() override {
    // The pointer is shared by all tests and refers to a local object of the test body, so it must
    // not stay set for the next test.
    LiveCombatantRules::installed = nullptr;
    CoreTest::TearDown();
  }
};

TEST_F(AffixRulesTest, ACharacterABattleHoldsIsAnsweredByItsCombatant) {
  CharacterData fighting(kHero);
  fighting.guid = 7;
  // Both characters have the same hero id, so the guid is all that separates them.
  CharacterData resting(kHero);
  resting.guid = 8;
  // Read before a battle is installed, to have the character's own values to compare with at the
  // end.
  const int ownMaxHp = AffixRules::GetProperty(resting, kMaxHp);
  const float ownChance = AffixRules::GetChance(resting, 0);
  const int ownStat = AffixRules::GetGameStatWithAffix(resting, 10, 0);

  const OneCombatant battle(fighting.guid);
  LiveCombatantRules::installed = &battle;
  EXPECT_EQ(AffixRules::GetProperty(fighting, kMaxHp), 40);
  // Health follows the combatant's maximum: half of 40 is 20.
  EXPECT_EQ(AffixRules::GetHP(fighting, 0.5f), 20);
  EXPECT_EQ(AffixRules::GetChance(fighting, 0), 0.5f);
  EXPECT_EQ(AffixRules::GetGameStatWithAffix(fighting, 10, 0), 20);
  // Losing 10 of the combatant's 40 health leaves three quarters.
  fighting.CalHP(-10);
  EXPECT_EQ(fighting.hpRate, 0.75f);

  EXPECT_EQ(AffixRules::GetProperty(resting, kMaxHp), ownMaxHp) << "no battle holds it: its own affixes count";
  EXPECT_EQ(AffixRules::GetChance(resting, 0), ownChance);
  EXPECT_EQ(AffixRules::GetGameStatWithAffix(resting, 10, 0), ownStat);
}

}  // namespace

/*
 * Turns JSON text into configuration records and checks their values, their order and the reaction
 * to bad input. Tests of real records read the fixture configuration that CoreTest has already
 * parsed; the others hand short texts to Parse. Parse returns an optional: unreadable text or a
 * value out of range leaves it empty and logs the cause, while a misplaced id does not stop it and
 * is found only by asking FindMisplacedIds.
 */
#include "core/ConfigManager.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTest.h"

namespace {

using ConfigManagerTest = CoreTest;

// Records are looked up by using an id as an index, so each id must equal its position. The
// emptiness check is needed because the loop would pass on a list with no records. The return type
// must stay void, as ASSERT macros leave the function with a plain return.
template <typename Record>
void ExpectIdsArePositions(const std::vector<Record>& list, const char* name) {
  ASSERT_FALSE(list.empty()) << name;
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].id, static_cast<int>(i)) << name;
}

TEST_F(ConfigManagerTest, EveryListIsAddressedByPosition) {
  const ConfigManager& config = Config();
  EXPECT_EQ(config.cards.size(), 140u);
  ExpectIdsArePositions(config.cards, "cards");
  ExpectIdsArePositions(config.skills, "skills");
  ExpectIdsArePositions(config.recipes, "recipes");
  ExpectIdsArePositions(config.buffs, "buffs");
  ExpectIdsArePositions(config.attributes, "attributes");
  ExpectIdsArePositions(config.fetters, "fetters");
  ExpectIdsArePositions(config.passiveSkills, "passiveSkills");
  ExpectIdsArePositions(config.tutorials, "tutorials");
  ExpectIdsArePositions(config.gameScenes, "gameScenes");
  EXPECT_EQ(config.quests.size(), 1u);
  EXPECT_EQ(config.gameLevels.size(), 1u);
  // Runs the configuration's own check over the fixture, where a misplaced id would make other
  // tests read the wrong record.
  EXPECT_TRUE(config.FindMisplacedIds().empty());
}

TEST_F(ConfigManagerTest, RecordsReadEveryFieldAsItsType) {
  const ConfigManager& config = Config();
  EXPECT_EQ(config.cards[2].values, (std::vector<float>{3, 1, 0, 0.05f}));
  EXPECT_EQ(config.cards[139].type, 9);
  EXPECT_EQ(config.cards[139].values3, (std::vector<float>{30, 31, 32}));
  EXPECT_TRUE(config.cards[65].precious);
  EXPECT_EQ(config.attributes[0].growthValues[2], AffixValue(0, {2, 3}));
  EXPECT_EQ(config.attributes[0].skillLvs, (std::vector<int>{1, 2}));
  // These numbers feed the levelled affixes expected in CharacterDataTest (10 + 5 x level, 0.5 +
  // 0.25 x level), so a change to the fixture record has to be carried over there.
  EXPECT_EQ(config.fetters[4].affix, AffixValue(2, {10, 0.5f}));
  EXPECT_EQ(config.fetters[4].upValues, (std::vector<float>{5, 0.25f}));
  EXPECT_EQ(config.passiveSkills[0].affixes.size(), 2u);
  EXPECT_FLOAT_EQ(config.recipes[0].costTime, 2.5f);
  EXPECT_EQ(config.recipes[1].resultChance, (std::vector<float>{0.5f, 0.5f}));
  EXPECT_TRUE(config.recipes[1].isTheGuide);
  EXPECT_EQ(config.skills[3].maxLv, 2);
  EXPECT_EQ(config.buffs[0].autoSynthesize, std::vector<int>{1});
  EXPECT_EQ(config.quests[0].rewards, std::vector<int>{96});
  EXPECT_EQ(config.tutorials[0].chat, 4);
  EXPECT_EQ(config.gameScenes[0].color, "#a0c080");
  EXPECT_EQ(config.gameScenes[0].staticImgs, (std::vector<bool>{true, false}));
  EXPECT_EQ(config.gameLevels[0].bossLoot, std::vector<int>{65});
}

TEST_F(ConfigManagerTest, FloatsInIntegerFieldsAreTruncatedAndMissingKeysKeepDefaults) {
  // Truncation is towards zero: 0.9 gives 0, 2.7 gives 2 and -1.5 gives -1, not -2. An absent key
  // leaves a field at its default, and an absent list stays empty.
  const auto config = ConfigManager::Parse(R"({"cards":[{"id":0.9,"type":2.7,"values":[1]}],"skills":[{"maxLv":-1.5}]})");
  ASSERT_TRUE(config.has_value());
  EXPECT_EQ(config->cards[0].id, 0);
  EXPECT_EQ(config->cards[0].type, 2);
  EXPECT_FALSE(config->cards[0].precious);
  EXPECT_EQ(config->skills[0].maxLv, -1);
  EXPECT_TRUE(config->gameLevels.empty());
}

TEST_F(ConfigManagerTest, AValueThatDoesNotFitIsReportedWithItsRecordAndField) {
  // 1e39 is above the largest float, about 3.4e38. The message counts records and entries from 0,
  // so the second value of the second card is cards[1].values[1].
  EXPECT_FALSE(ConfigManager::Parse(R"({"cards":[{"id":0},{"id":1,"values":[2,1e39]}]})").has_value());
  EXPECT_TRUE(Logged("ConfigManager.cards[1].values[1]: 1e+39 is outside")) << (logged.empty() ? "" : logged.back());
}

TEST_F(ConfigManagerTest, MisplacedIdsAreListed) {
  const auto config = ConfigManager::Parse(R"({"cards":[{"id":0},{"id":2}],"fetters":[{"id":3}]})");
  ASSERT_TRUE(config.has_value());
  // Only records whose id differs from their position appear, so cards[0] is absent; cards are
  // listed before fetters.
  EXPECT_EQ(config->FindMisplacedIds(), (std::vector<std::string>{"cards[1].id = 2", "fetters[0].id = 3"}));
}

TEST_F(ConfigManagerTest, UnreadableTextGivesNoConfiguration) {
  // Covers empty and malformed text, valid JSON that is not an object, a list or field of the
  // wrong type, and numbers too large for float or int.
  for (const char* text : {"", "not json", "null", "[]", R"({"cards":{"id":0}})", R"({"cards":[{"values":"x"}]})",
                           R"({"cards":[{"lifetime":1e39}]})", R"({"skills":[{"maxLv":1e20}]})"}) {
    // Without clearing, the line logged for the first text would satisfy the check for all later
    // ones.
    logged.clear();
    EXPECT_FALSE(ConfigManager::Parse(text).has_value()) << text;
    EXPECT_TRUE(Logged("Configuration could not be read")) << text;
  }
}

}  // namespace

/*
 * Creates characters from the fixture's attribute records, changes their equipment, level,
 * experience and skills, and checks what the character derives from them. Many tests write fields
 * such as equipmentDatas or lv directly, so the affix methods must work from the current state
 * when they are called. Merging is tried on a plain item list and through AddEquipment, with a
 * SeedRandom whose count reveals how many fetters were rolled. Expected lists are compared in
 * order, because the order of affixes, items and skills is part of the behaviour.
 */
#include "core/CharacterData.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTest.h"
#include "core/SeedRandom.h"

namespace {

using CharacterDataTest = CoreTest;

constexpr int kHero = 16;    // attribute 0, level 1
constexpr int kSword = 1;    // Material, fetters {4, 5}
constexpr int kRing = 2;     // Material, fetter {4}

// Fills the fields one by one instead of using the constructor that rolls fetters, so a test picks
// the fetters itself and spends no draws. The affix can be any marker, which lets a test see which
// item it came from.
EquipmentData Item(int itemId, int quality, bool enable, std::vector<int> fetterIds = {},
                   AffixValue affix = {}) {
  EquipmentData item;
  item.itemId = itemId;
  item.quality = quality;
  item.enable = enable;
  item.fetterIds = std::move(fetterIds);
  item.affixValue = std::move(affix);
  return item;
}

TEST_F(CharacterDataTest, NewCharacterTakesItsAttribute) {
  const CharacterData hero(kHero);
  EXPECT_EQ(hero.type, 0);
  EXPECT_NE(hero.guid, 0);
  EXPECT_EQ(hero.values.size(), 8u);
  EXPECT_EQ(hero.lv, 1);
  EXPECT_FLOAT_EQ(hero.hpRate, 1);
  EXPECT_EQ(hero.maxEqQtty, 20);
  EXPECT_EQ(hero.maxQttyOfEQEnable, 5);
  EXPECT_FALSE(hero.isMain);
  EXPECT_EQ(hero.buffs, std::vector<AffixValue>{AffixValue(4, {2, 6})});
  EXPECT_EQ(hero.passiveSkills, std::vector<int>{0});
  ASSERT_EQ(hero.skillDatas.size(), 2u);
  EXPECT_EQ(hero.skillDatas[0].id, 3);
  EXPECT_EQ(hero.skillDatas[0].lv, 1);
  EXPECT_EQ(hero.skillDatas[1].id, 7);
  EXPECT_EQ(hero.skillDatas[1].lv, 2);
  EXPECT_TRUE(hero.skillDatas[0].enable && hero.skillDatas[1].enable);
}

TEST_F(CharacterDataTest, CardValuesUsedAsIdsAreTruncated) {
  const CharacterData high(5);  // values {2.9, 3}: attribute 2
  EXPECT_EQ(high.passiveSkills, (std::vector<int>{1, 0}));
  EXPECT_EQ(high.lv, 3);
  // Truncation goes towards zero, so -0.5 becomes 0; rounding down would give -1, which is no
  // position in the attribute list.
  const CharacterData low(6);   // values {-0.5, 1}: attribute 0
  EXPECT_EQ(low.passiveSkills, std::vector<int>{0});
}

TEST_F(CharacterDataTest, AffixesAreGatheredInTheFixedOrder) {
  CharacterData hero(kHero);
  hero.lv = 1;
  // Only enabled items count. Fetter 4 has two slots on the first sword and one on the ring, three
  // in all, which is level 1 at two per level; the disabled sword's three slots would have made it
  // level 3.
  hero.equipmentDatas = {
      Item(kSword, 1, true, {4, 4}, {7, {1}}),
      Item(kSword, 2, false, {4, 4, 4}, {8, {1}}),
      Item(kRing, 2, true, {1, 4, 1}, {9, {2}}),
  };
  const std::vector<AffixValue> extra{{20, {1}}};
  // With lv 1 the growth factor is 5, so 10 becomes 50 and 2 becomes 10, while the second entry of
  // a growth value, here 3, is not scaled.
  const std::vector<AffixValue> expected{
      {0, {50, 0}},       // growth 10 x (lv + 4); the kind-1 growth entry is ignored
      {0, {10, 3}},       // growth 2 x (lv + 4)
      {4, {2, 6}},        // buffs
      {2, {15, 0.75f}},   // fetter 4 (three pieces enabled, level 1) comes first: seen first
      {2, {2, 0}},        // fetter 1 (two pieces, level 1)
      {7, {1}},           // enabled equipment, in order
      {9, {2}},
      {3, {1}},           // passive 0
      {5, {2, 0.5f}},
      {20, {1}},          // the additional list
  };
  EXPECT_EQ(hero.GetAllAffixes(extra), expected);
  // Filtering by kind keeps the gathered order, so fetter 4 still comes before fetter 1.
  EXPECT_EQ(hero.GetAffixes(2), (std::vector<AffixValue>{{2, {15, 0.75f}}, {2, {2, 0}}}));
  // One entry per slot of the enabled items, in item order and with duplicates kept, since the
  // level is a count of them.
  EXPECT_EQ(hero.GetOwnFetters(), (std::vector<int>{4, 4, 1, 4, 1}));
}

TEST_F(CharacterDataTest, FetterLevelCountsEnabledPiecesPerStartQuantity) {
  struct Case {
    int fetterId;
    int enabled;
    int disabled;
    int level;  // 0: no affix
  };
  // The level is the enabled count divided by two, rounded down and capped: 5 / 2 gives 2, and 9 /
  // 2 gives 4, cut to 3. The three disabled pieces in the fourth case change nothing.
  const Case cases[] = {
      {4, 1, 0, 0}, {4, 2, 0, 1}, {4, 5, 0, 2}, {4, 5, 3, 2}, {4, 9, 0, 3},  // fetter 4: two per level, at most 3
      {5, 6, 0, 0},                                                           // startQuantity 0 never counts
  };
  for (const Case& c : cases) {
    CharacterData hero(kHero);
    for (int i = 0; i < c.enabled; ++i) hero.equipmentDatas.push_back(Item(kSword, 0, true, {c.fetterId}));
    for (int i = 0; i < c.disabled; ++i) hero.equipmentDatas.push_back(Item(kSword, 0, false, {c.fetterId}));
    const std::vector<AffixValue> fetters = hero.GetFetterAffixs();
    if (c.level == 0) {
      EXPECT_TRUE(fetters.empty()) << c.enabled;
      continue;
    }
    ASSERT_EQ(fetters.size(), 1u) << c.enabled;
    // The addition applies from level 1 on, so level 1 is already {15, 0.75} and level 3 is {25,
    // 1.25}.
    const auto level = static_cast<float>(c.level);
    EXPECT_EQ(fetters[0], AffixValue(2, {10 + 5 * level, 0.5f + 0.25f * level})) << c.enabled;
  }
}

TEST_F(CharacterDataTest, LevelledValuesHaveTheLengthOfTheAdditions) {
  // Each entry is base + addition x level: 1 + 1 x 2 = 3. Base entries without an addition are
  // dropped, and an addition without a base entry gives 0, not 2.
  EXPECT_EQ(CharacterData::ConvertRealValues({3, {1, 2, 3}}, {1}, 2), AffixValue(3, {3}));
  EXPECT_EQ(CharacterData::ConvertRealValues({3, {1}}, {1, 1}, 2), AffixValue(3, {3, 0}));
}

TEST_F(CharacterDataTest, ExperienceCurve) {
  // The table fits 2 x level x (level / 5 + 1) + 3 with whole-number division, so the need jumps
  // at multiples of five: level 4 takes 8 + 3 = 11, level 5 takes 20 + 3 = 23.
  const std::pair<int, float> table[] = {{1, 5}, {2, 7}, {4, 11}, {5, 23}, {9, 39}, {10, 63}, {15, 123}};
  for (const auto& [level, need] : table) EXPECT_EQ(CharacterData::GetExpOfUpgradeWithLevel(level), need) << level;
}

TEST_F(CharacterDataTest, AddExpClimbsLevelsAndRestoresHealthOnlyWhenOneIsGained) {
  struct Case {
    int lv;
    float exp;
    float amount;
    int gained;
    int lvAfter;
    float expAfter;
    float hpAfter;
  };
  const Case cases[] = {
      {1, 0, 20, 2, 3, 8, 1},       // 20 - 5 = 15, 15 - 7 = 8 < 9
      {1, 0, 4, 0, 1, 4, 0.5f},     // no level: health unchanged
      {4, 0, 11, 1, 5, 0, 1},       // exactly the need
      {1, 4.5f, 0.5f, 1, 2, 0, 1},  // experience carries over
  };
  for (const Case& c : cases) {
    CharacterData hero(kHero);
    hero.lv = c.lv;
    hero.exp = c.exp;
    // Half health makes the reset to 1 visible when a level is gained.
    hero.hpRate = 0.5f;
    EXPECT_EQ(hero.AddExp(c.amount), c.gained);
    EXPECT_EQ(hero.lv, c.lvAfter);
    EXPECT_FLOAT_EQ(hero.exp, c.expAfter);
    EXPECT_FLOAT_EQ(hero.hpRate, c.hpAfter);
  }
}

// The part of an item that merging fixes whatever the draws are. Rolled fetters are left out, so
// expected lists hold for any seed.
struct Piece {
  int itemId;
  int quality;
  bool enable;
  bool operator==(const Piece&) const = default;
};

std::vector<Piece> Pieces(const std::vector<EquipmentData>& items) {
  std::vector<Piece> pieces;
  for (const EquipmentData& item : items) pieces.push_back({item.itemId, item.quality, item.enable});
  return pieces;
}

TEST_F(CharacterDataTest, EqualItemsMergeAndCascade) {
  struct Case {
    const char* name;
    std::vector<Piece> before;
    std::vector<Piece> after;
    int draws;  // fetter slots of the items made
  };
  // Two items of equal id and quality become one of the next quality, which may pair up again. A
  // made item of quality q rolls q + 1 fetters: four items of quality 0 make two of quality 1 (2 +
  // 2 draws), then one of quality 2 (3 draws). An odd item stays as it was, and items left alone
  // cost no draws.
  const Case cases[] = {
      {"three leave one", {{kSword, 0, false}, {kSword, 0, false}, {kSword, 0, false}},
       {{kSword, 0, false}, {kSword, 1, false}}, 2},
      {"four cascade", {{kSword, 0, false}, {kSword, 0, false}, {kSword, 0, false}, {kSword, 0, false}},
       {{kSword, 2, false}}, 2 + 2 + 3},
      {"any enabled piece enables", {{kSword, 1, false}, {kSword, 1, true}}, {{kSword, 2, true}}, 3},
      {"groups keep their order",
       {{kSword, 0, false}, {kRing, 0, true}, {kSword, 0, false}, {kRing, 0, false}, {kSword, 1, true}},
       {{kRing, 1, true}, {kSword, 2, true}}, 2 + 2 + 3},
      {"the top quality never merges", {{kSword, 4, true}, {kSword, 4, true}}, {{kSword, 4, true}, {kSword, 4, true}}, 0},
      {"different qualities stay apart", {{kSword, 0, true}, {kSword, 1, true}}, {{kSword, 0, true}, {kSword, 1, true}}, 0},
  };
  for (const Case& c : cases) {
    std::vector<EquipmentData> items;
    for (const Piece& piece : c.before) {
      // Fetter id 0 marks the slots of the given items; made items roll theirs from {4, 5}.
      items.push_back(Item(piece.itemId, piece.quality, piece.enable,
                           std::vector<int>(static_cast<std::size_t>(piece.quality + 1), 0)));
    }
    SeedRandom random(3);
    CharacterData::AutoSynthesizeWithEquipState(items, random);
    EXPECT_EQ(Pieces(items), c.after) << c.name;
    EXPECT_EQ(random.count, c.draws) << c.name;
    // One slot more than the quality must hold for kept and made items alike; a made item that
    // inherited its parts' slots would fail here.
    for (const EquipmentData& item : items) {
      EXPECT_EQ(item.fetterIds.size(), static_cast<std::size_t>(item.quality + 1)) << c.name;
    }
  }
}

TEST_F(CharacterDataTest, AddEquipmentMergesAtOnceWithAFreshBonus) {
  CharacterData hero(kHero);
  SeedRandom random(11);
  hero.AddEquipment(EquipmentData(kSword, 0, true, random), random);
  // The new item is constructed, with its own draw, before AddEquipment runs and finds the pair.
  hero.AddEquipment(EquipmentData(kSword, 0, false, random), random);
  ASSERT_EQ(hero.equipmentDatas.size(), 1u);
  const EquipmentData& merged = hero.equipmentDatas[0];
  EXPECT_EQ(merged.quality, 1);
  EXPECT_TRUE(merged.enable);
  // Quality 1 doubles the sword's base of 7.
  EXPECT_EQ(merged.affixValue, AffixValue(0, {14, 0}));
  EXPECT_EQ(merged.fetterIds.size(), 2u);
  // One slot for each quality 0 sword, then two for the merged one.
  EXPECT_EQ(random.count, 1 + 1 + 2);
}

TEST_F(CharacterDataTest, LearningASkillAtItsMaximumAddsASecondEntry) {
  CharacterData hero(kHero);  // skill 3 (highest level 2) at level 1, skill 7 at level 2
  struct Step {
    int skillId;
    std::vector<std::pair<int, int>> skills;  // (id, lv) after the step
  };
  // The steps act on the same hero, so each row starts from the skills of the row before. Learning
  // raises the first entry with that id if it is below its maximum; otherwise a new entry goes to
  // the end, even when a later duplicate still has room.
  const Step steps[] = {
      {3, {{3, 2}, {7, 2}}},
      {3, {{3, 2}, {7, 2}, {3, 1}}},  // at its maximum: appended
      {3, {{3, 2}, {7, 2}, {3, 1}, {3, 1}}},  // the first entry decides
      {5, {{3, 2}, {7, 2}, {3, 1}, {3, 1}, {5, 1}}},
      {7, {{3, 2}, {7, 3}, {3, 1}, {3, 1}, {5, 1}}},
  };
  for (const Step& step : steps) {
    hero.LearnSkills(SkillData(step.skillId, 1));
    std::vector<std::pair<int, int>> skills;
    for (const SkillData& skill : hero.skillDatas) skills.emplace_back(skill.id, skill.lv);
    EXPECT_EQ(skills, step.skills) << "after learning " << step.skillId;
  }
}

}  // namespace

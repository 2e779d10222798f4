// Each rule family catches its fault: the fixture is clean but for its size, and every case
// below breaks one thing and expects the violation that names it.
#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/ContentFixture.h"
#include "tools/content-check/SchemaRules.h"

namespace {

using Mutation = std::function<void(wf::Json& config, wf::Json& pack)>;

// One fault to provoke: mutate damages fresh copies of the config and the pack, where is the path
// the violation must carry, and words is a piece of its message. Config paths start at the list,
// as in cards[0].type, while pack paths start with the file, as in lang/zh.json quest.
struct Case {
  const char* name;
  Mutation mutate;
  const char* where;
  const char* words;
};

// Runs the cases independently. One mutation may cause several violations, and the fixture has one
// of its own, so a case asks that the named violation is among those found, not that it is alone.
// A failed case prints the whole list and the remaining cases still run.
void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Both documents are built anew for each case, so a mutation cannot leak into the next one and
    // the order of the cases does not matter.
    wf::Json config = ContentFixture::Config();
    wf::Json pack = ContentFixture::Pack(0);
    c.mutate(config, pack);
    const ViolationList found = ContentFixture::Check(config, {pack});
    EXPECT_TRUE(ContentFixture::Has(found, c.where, c.words))
        << c.name << ": expected \"" << c.where << ": ..." << c.words << "...\" in\n"
        << ContentFixture::Dump(found);
  }
}

}  // namespace

// The baseline for the other tests: if the fixture had further faults, a case could find its
// violation without its mutation having caused it. The one expected violation comes from the
// fixture's 8 cards, far fewer than the ids up to 182 that the code names.
TEST(CheckerTest, FixtureIsCleanButForTheCardsTheCodeNames) {
  const ViolationList found = ContentFixture::Check(ContentFixture::Config(), {ContentFixture::Pack(0)});
  // The count is asserted first, so an unexpected violation stops the test and is printed with the
  // full list.
  ASSERT_EQ(found.Size(), 1u) << ContentFixture::Dump(found);
  EXPECT_TRUE(ContentFixture::Has(found, "cards", "the game's code names ids up to 182"));
}

// Covers wrong types, missing entries and unknown entries, in the config and in the pack. The
// first two cases make the same change on purpose: text in an int field must be reported at the
// field itself and again for the whole file, which the game then cannot read.
TEST(CheckerTest, SchemaFaultsNameRecordAndField) {
  ExpectCases({
      {"text for an int", [](wf::Json& c, wf::Json&) { c["cards"][0]["type"] = "Player"; }, "cards[0].type",
       "must be a whole number (an int), is string"},
      {"the game refuses it", [](wf::Json& c, wf::Json&) { c["cards"][0]["type"] = "Player"; }, "config/config.json",
       "the game cannot read it"},
      {"fraction for an int", [](wf::Json& c, wf::Json&) { c["skills"][0]["costTime"] = 2.5; }, "skills[0].costTime",
       "is a fraction"},
      {"missing field", [](wf::Json& c, wf::Json&) { c["cards"][3].erase("lifetime"); }, "cards[3].lifetime",
       "the game would use its default"},
      {"unknown field", [](wf::Json& c, wf::Json&) { c["cards"][3]["colour"] = 1; }, "cards[3].colour",
       "not a field of Card"},
      {"affix without values", [](wf::Json& c, wf::Json&) { c["fetters"][0]["affix"].erase("values"); },
       "fetters[0].affix.values", "missing"},
      {"missing list", [](wf::Json& c, wf::Json&) { c.erase("quests"); }, "quests", "missing"},
      {"missing table", [](wf::Json&, wf::Json& p) { p.erase("quest"); }, "lang/zh.json quest",
       "the game would have an empty table"},
      {"number in a table", [](wf::Json&, wf::Json& p) { p["cards"][2] = 7; }, "lang/zh.json cards[2]", "must be text"},
  });
}

// Ties the checker's own lists of fields to the game's record classes: a default ConfigManager is
// converted to JSON and its keys are compared with SchemaRules. A field added, removed or renamed
// on one side alone fails here. The vectors are compared in order, so SchemaRules must give names
// in the order in which the JSON iterates them.
TEST(CheckerTest, SchemaFieldsAreThoseOfTheGamesRecordClasses) {
  // Each list gets one default record because the loop below reads the field names from value[0].
  // A list added to ConfigManager needs a record here too, as an empty one has no element to read.
  ConfigManager one;
  one.cards.emplace_back();
  one.skills.emplace_back();
  one.recipes.emplace_back();
  one.buffs.emplace_back();
  one.attributes.emplace_back();
  one.fetters.emplace_back();
  one.passiveSkills.emplace_back();
  one.quests.emplace_back();
  one.tutorials.emplace_back();
  one.gameScenes.emplace_back();
  one.gameLevels.emplace_back();
  const wf::Json records = one;
  std::vector<std::string> lists;
  for (const auto& [list, value] : records.items()) {
    lists.push_back(list);
    std::vector<std::string> fields;
    for (const auto& [field, v] : value[0].items()) fields.push_back(field);
    // The list name is printed on failure, and the loop goes on, so one run shows the mismatches
    // of all lists.
    EXPECT_EQ(SchemaRules::FieldNames(list), fields) << list;
  }
  EXPECT_EQ(SchemaRules::ListNames(), lists);
}

// Ids are positions in their lists, so card 2 with id 5 is a fault, and 99 is past the end of 8
// cards. Besides the range, the cases check that an id is whole and that the record it names has
// the right role, such as an Enemy card in a wave. The buff case erases the last of 21, so the
// others keep their positions.
TEST(CheckerTest, ReferenceFaultsNameTheStoredId) {
  ExpectCases({
      {"id out of place", [](wf::Json& c, wf::Json&) { c["cards"][2]["id"] = 5; }, "cards[2].id",
       "must equal its position"},
      {"skill's card", [](wf::Json& c, wf::Json&) { c["skills"][0]["cardId"] = 99; }, "skills[0].cardId",
       "99 is past the end of cards (8 records)"},
      {"starting skill", [](wf::Json& c, wf::Json&) { c["attributes"][0]["skillIds"] = {4}; },
       "attributes[0].skillIds[0]", "past the end of skills"},
      {"character's attribute", [](wf::Json& c, wf::Json&) { c["cards"][5]["values"][0] = 3; }, "cards[5].values[0]",
       "the character's attribute: 3 is past the end of attributes"},
      {"fraction as an id", [](wf::Json& c, wf::Json&) { c["cards"][2]["values"][0] = 1.5; }, "cards[2].values[0]",
       "1.5 is not a whole id"},
      {"quest arguments", [](wf::Json& c, wf::Json&) { c["quests"][0]["values"] = {1}; }, "quests[0].values",
       "kind 0 needs 2 values, has 1"},
      {"quest kind", [](wf::Json& c, wf::Json&) { c["quests"][0]["type"] = 12; }, "quests[0].type",
       "the chain stops there"},
      {"player in a wave", [](wf::Json& c, wf::Json&) { c["gameLevels"][0]["enemies"] = {0}; },
       "gameLevels[0].enemies[0]", "not an Enemy card"},
      {"synthesis pass", [](wf::Json& c, wf::Json&) { c["buffs"][3]["autoSynthesize"][1] = 2; },
       "buffs[3].autoSynthesize[1]", "the pass must be 0 or 1"},
      {"missing buff", [](wf::Json& c, wf::Json&) { c["buffs"].erase(20); }, "buffs", "exactly 21"},
      {"basic attack", [](wf::Json& c, wf::Json&) { c["skills"][0]["logic"] = 1; }, "skills[0].logic",
       "skill 0 is the basic attack"},
      {"fixed role",
       [](wf::Json& c, wf::Json&) {
         // The fixture ends at card 7, and an id must equal its position, so cards 8 to 15 are
         // added as filler to reach 16. Card 16 alone gets type 1, which does not fit its fixed
         // role.
         for (int id = 8; id <= 16; ++id) c["cards"].push_back(ContentFixture::Card(id, id == 16 ? 1 : 6, {1}));
       },
       "cards[16].type", "the main character"},
  });
}

// The meaning and length of a value array depend on the record's type, logic or affix kind, so
// each case breaks one such agreement. Position matters as well: a Material of affix kind 0 holds
// an amount at index 2 and a PropertyType at index 3, so pointing the scaled position at 3 would
// make quality alter an enumeration. In the last case, turning one passive off leaves 4 good ones
// of quality 3, one too few.
TEST(CheckerTest, LayoutFaultsNameTheValueArray) {
  ExpectCases({
      {"short Material",
       [](wf::Json& c, wf::Json&) {
         // Scaled position 2 and affix kind 0 are present, but none of the affix's values, so the
         // array fails the general minimum of 3 before its kind matters.
         c["cards"][1]["values"] = {2, 0};
       },
       "cards[1].values", "Material needs at least 3 values (scaled position, affix kind, the affix's values), has 2"},
      {"Material of the wrong length",
       [](wf::Json& c, wf::Json&) {
         // Affix kind 0 has 2 values, which with the two leading entries makes 4; this array has 5
         // and passes the minimum but not the exact length.
         c["cards"][1]["values"] = {2, 0, 5, 0, 1};
       },
       "cards[1].values", "Material of affix kind 0 needs 4 values"},
      {"quality scales the property", [](wf::Json& c, wf::Json&) { c["cards"][1]["values"][0] = 3; },
       "cards[1].values[0]", "holds a PropertyType"},
      {"Material without fetters", [](wf::Json& c, wf::Json&) { c["cards"][1]["values2"] = wf::Json::array(); },
       "cards[1].values2", "at least one fetter id"},
      {"growth of the wrong length",
       [](wf::Json& c, wf::Json&) {
         // Growth holds just the affix's values, without leading entries, so kind 0 needs 2 here
         // and not the 4 of a Material.
         c["attributes"][0]["growthValues"][0]["values"] = {2, 2, 0};
       },
       "attributes[0].growthValues[0].values", "affix kind 0 needs 2 values, has 3"},
      {"growth of another kind", [](wf::Json& c, wf::Json&) { c["attributes"][0]["growthValues"][0]["id"] = 4; },
       "attributes[0].growthValues[0].id", "only growth of kind 0"},
      {"chance out of range", [](wf::Json& c, wf::Json&) { c["passiveSkills"][2]["affixes"][0]["values"][1] = 11; },
       "passiveSkills[2].affixes[0].values[1]", "11 is not a ChanceType (0 to 10)"},
      {"skill layout", [](wf::Json& c, wf::Json&) { c["skills"][0]["values"].erase(5); }, "skills[0].values",
       "logic 0 needs 6 values"},
      {"skill growth on an enumeration", [](wf::Json& c, wf::Json&) { c["skills"][0]["upValues"][2] = 1; },
       "skills[0].upValues[2]", "must be 0"},
      {"short skill growth",
       [](wf::Json& c, wf::Json&) {
         // The skill has 6 values, and two growth entries would leave the last four without one.
         c["skills"][0]["upValues"] = {0, 0};
       },
       "skills[0].upValues", "at least as long as values"},
      {"starting levels", [](wf::Json& c, wf::Json&) { c["attributes"][0]["skillLvs"] = wf::Json::array(); },
       "attributes[0].skillLvs", "at least as long as skillIds"},
      {"short fetter growth", [](wf::Json& c, wf::Json&) { c["fetters"][0]["upValues"] = {1}; }, "fetters[0].upValues",
       "at least as long as the affix"},
      {"long fetter growth",
       [](wf::Json& c, wf::Json&) {
         // The case before has one entry and is reported as too short; three entries are too many
         // and give a different message.
         c["fetters"][0]["upValues"] = {1, 0, 0};
       },
       "fetters[0].upValues", "the wrong length"},
      {"shop pool", [](wf::Json& c, wf::Json&) { c["cards"][3]["values"].erase(3); }, "cards[3].values",
       "a shop pool needs at least 4 card ids, has 3"},
      {"scene arrays", [](wf::Json& c, wf::Json&) { c["gameScenes"][0]["spawnCounts"] = wf::Json::array(); },
       "gameScenes[0].spawnCounts", "parallel to objIds"},
      {"scene colour", [](wf::Json& c, wf::Json&) { c["gameScenes"][0]["color"] = "blue"; }, "gameScenes[0].color",
       "#RRGGBB"},
      {"passive offer", [](wf::Json& c, wf::Json&) { c["passiveSkills"][3]["isGood"] = false; }, "passiveSkills",
       "holds 4 good passives of quality 3"},
  });
}

// A recipe's main card lies on top of its required cards, so the checks cover both what the
// recipe's logic expects of each card and whether the stack can be built at all. The later cases
// concern recipes that match but lead nowhere: a cost time of 0 never fills the bar, and logic 0
// has no result to draw from an empty list.
TEST(CheckerTest, RecipeFaultsNameTheCardThatDoesNotFit) {
  ExpectCases({
      {"equip a coin", [](wf::Json& c, wf::Json&) { c["recipes"][0]["mainCards"] = {4}; }, "recipes[0].mainCards",
       "matches card 4 (type 6), but logic 5 reads its top card as equipment"},
      {"explore a shop", [](wf::Json& c, wf::Json&) { c["recipes"][1]["requiredItems"] = {3}; },
       "recipes[1].requiredItems", "a Field to explore"},
      {"no lock card", [](wf::Json& c, wf::Json&) { c["recipes"][0]["requireType"] = 7; }, "recipes[0].requireType",
       "matches no lock card"},
      {"odds", [](wf::Json& c, wf::Json&) { c["recipes"][0]["resultChance"] = {1.0}; }, "recipes[0].resultChance",
       "parallel to resultItems"},
      {"cannot be stacked", [](wf::Json& c, wf::Json&) { c["recipes"][0]["requiredItems"] = {2}; },
       "recipes[0].requiredItems", "the top card card 1 (type 2) may lie on none of these cards"},
      {"whole stack cannot be built", [](wf::Json& c, wf::Json&) {
         // With requireType 0 the listed cards must lie under the main card together, so the
         // checker looks for an order in which cards 2 and 3 can be stacked below card 1 and must
         // find none.
         c["recipes"][0]["requireType"] = 0;
         c["recipes"][0]["requiredItems"] = {2, 3};
       }, "recipes[0].requiredItems", "no order of these cards under card 1"},
      {"bar never fills", [](wf::Json& c, wf::Json&) { c["recipes"][1]["costTime"] = 0; }, "recipes[1].costTime",
       "never fills"},
      {"nothing to draw", [](wf::Json& c, wf::Json&) { c["recipes"][1]["logic"] = 0; }, "recipes[1].resultItems",
       "logic 0 draws one of them"},
  });
}

// What may be stacked can depend on another recipe, so the same config is checked twice, with the
// taming recipe and without it.
TEST(CheckerTest, TamedEnemyStacksAsAPlayer) {
  // Card 90 tames enemy 92 (logic 11), which then lies on a coin to craft (recipe 3).
  wf::Json config = ContentFixture::Config();
  // Cards 8 to 92 are all added, since ids must equal positions. Card 90 is a Material with a full
  // value array and a fetter, card 92 is the enemy, and the rest are type 6 filler.
  for (int id = 8; id <= 92; ++id) {
    config["cards"].push_back(id == 92   ? ContentFixture::Card(id, 5, {0, 1})
                              : id == 90 ? ContentFixture::Card(id, 2, {2, 0, 5, 0}, {0})
                                         : ContentFixture::Card(id, 6, {1}));
  }
  auto recipe = [](int id, int logic, int mainCard, int requireType, int required) {
    return wf::Json{{"id", id},
                    {"mainCardType", 2},
                    {"mainCards", {mainCard}},
                    {"logic", logic},
                    {"costTime", 3.0},
                    {"requireType", requireType},
                    {"requiredItems", {required}},
                    {"resultItems", {4}},
                    {"resultChance", wf::Json::array()},
                    {"isTheGuide", false}};
  };
  // The fixture already has recipes 0 and 1, so these take the next two positions. Recipe 2 puts
  // card 90 on enemy 92; recipe 3 puts 92 on coin 4 and depends on the taming.
  config["recipes"].push_back(recipe(2, 11, 90, 1, 92));
  config["recipes"].push_back(recipe(3, 3, 92, 0, 4));
  const ViolationList tamed = ContentFixture::Check(config, {ContentFixture::Pack(0)});
  EXPECT_FALSE(ContentFixture::Has(tamed, "recipes[3].requiredItems", "never matches")) << ContentFixture::Dump(tamed);

  // Recipe 3 is left as it was, so the violation expected next can come just from the loss of the
  // taming in recipe 2.
  config["recipes"][2]["logic"] = 3;  // nothing tames the enemy any more
  const ViolationList wild = ContentFixture::Check(config, {ContentFixture::Pack(0)});
  EXPECT_TRUE(ContentFixture::Has(wild, "recipes[3].requiredItems", "no order of these cards under card 92"))
      << ContentFixture::Dump(wild);
}

// Tables are read by index, so a short one leaves a record or a fixed text without words. The
// cases cover one entry per record, indices fixed in the game's code, one entry per enumeration
// value, and blank entries.
TEST(CheckerTest, LanguageFaultsNameTheTable) {
  ExpectCases({
      {"card names",
       [](wf::Json&, wf::Json& p) {
         // Five names for 8 cards leave cards 5 to 7 without one.
         p["cards"] = {"a", "b", "c", "d", "e"};
       },
       "lang/zh.json cards", "has 5 entries; needs 8 (one per card)"},
      {"fixed index",
       [](wf::Json&, wf::Json& p) {
         // Indices 0 to 3 are filled, so the fixed indices from 4 on are reported. The last text
         // keeps its {0}, which remind[3] must show, so that the length is the fault under test.
         p["remind"] = {"a", "b", "c", "{0}"};
       },
       "lang/zh.json remind", "the game reads index 4, 5, 6, 23"},
      {"empty name", [](wf::Json&, wf::Json& p) { p["buffName"][4] = ""; }, "lang/zh.json buffName[4]", "empty"},
      {"tutorial line", [](wf::Json& c, wf::Json&) { c["tutorials"][0]["chat"] = 40; }, "lang/zh.json tutorialChat",
       "tutorials[0].chat reads 40"},
      {"enumeration names",
       [](wf::Json&, wf::Json& p) {
         wf::Json& names = p["callback"];
         // Entries 0 to 25 remain, one fewer than the 27 needed. The table must hold at least 26
         // entries for this erase to be valid.
         names.erase(names.begin() + 26, names.end());
       },
       "lang/zh.json callback", "needs 27 (one per CallbackType)"},
  });
  // These two checks change the set of packs, which ExpectCases fixes at one, so they call the
  // checker directly. The second pack is reported as lang/en.json although its content is that of
  // Pack(0), because the file name follows the position in the list.
  const ViolationList twoChinese =
      ContentFixture::Check(ContentFixture::Config(), {ContentFixture::Pack(0), ContentFixture::Pack(0)});
  EXPECT_TRUE(ContentFixture::Has(twoChinese, "lang/en.json id", "also the id of lang/zh.json"));
  // A pack with another id is not enough by itself: one with id 0 must be present.
  const ViolationList noDefault = ContentFixture::Check(ContentFixture::Config(), {ContentFixture::Pack(1)});
  EXPECT_TRUE(ContentFixture::Has(noDefault, "lang", "no pack has id 0"));
}

// Three kinds of text are covered. Templates use three-digit placeholders: in the text "{000}
// chance_{100}" the second takes value 1 of the affix, a PropertyType, so the token before it must
// be property_. Tokens such as buff_40 name an entry of another table and must stay inside it.
// Plain format texts use {0}, {1} and must match the arguments the game passes, so a third one in
// nameChange[1] has nothing to show.
TEST(CheckerTest, TemplateAndTokenFaultsNameTheText) {
  ExpectCases({
      {"two digits", [](wf::Json&, wf::Json& p) { p["affixInfo"][0] = "{00} property_{100}"; },
       "lang/zh.json affixInfo[0]", "must have three digits"},
      {"percent digit", [](wf::Json&, wf::Json& p) { p["affixInfo"][6] = "{020} stat_{100}"; },
       "lang/zh.json affixInfo[6]", "must each be 0 or 1"},
      {"more placeholders than values", [](wf::Json&, wf::Json& p) { p["affixInfo"][0] = "{000} {100} {200}"; },
       "lang/zh.json affixInfo[0]", "is number 3, but affix kind 0 has 2 values"},
      {"token from the wrong slot", [](wf::Json&, wf::Json& p) { p["affixInfo"][0] = "{000} chance_{100}"; },
       "lang/zh.json affixInfo[0]",
       "token chance_{100} is placeholder 2 and so takes value 1, which holds a PropertyType (token property_)"},
      {"token from an amount", [](wf::Json&, wf::Json& p) { p["affixInfo"][0] = "property_{000} {100}"; },
       "lang/zh.json affixInfo[0]", "takes value 0, an amount, not an id"},
      {"signed token", [](wf::Json&, wf::Json& p) { p["affixInfo"][0] = "{000} property_{101}"; },
       "lang/zh.json affixInfo[0]", "must not be marked as a percentage"},
      {"repeated placeholder", [](wf::Json&, wf::Json& p) { p["affixInfo"][1] = "{000} {000}"; },
       "lang/zh.json affixInfo[1]", "appears twice"},
      {"stray brace", [](wf::Json&, wf::Json& p) { p["skillLogic"][1] = "heals {000 foes"; },
       "lang/zh.json skillLogic[1]", "stray \"{\""},
      {"token past its table", [](wf::Json&, wf::Json& p) { p["param"][2] = "as buff_40"; }, "lang/zh.json param[2]",
       "names entry 40 of buffName, which has 30"},
      {"unknown key", [](wf::Json&, wf::Json& p) { p["condition"][1] = "when foo_2"; }, "lang/zh.json condition[1]",
       "has no known key"},
      {"endless expansion",
       [](wf::Json&, wf::Json& p) {
         // Each text names an existing entry and is valid alone; the fault is the loop between the
         // two tables, which would never finish expanding. Both must therefore be changed in one
         // case.
         p["param"][0] = "stat_4";
         p["stat"][4] = "param_0";
       },
       "lang/zh.json param[0]", "expands into itself (param_0 -> stat_4 -> param_0)"},
      {"token never expanded", [](wf::Json&, wf::Json& p) { p["cardDescription"][0] = "applies buff_2"; },
       "lang/zh.json cardDescription[0]", "shown as written"},
      {"format argument missing", [](wf::Json&, wf::Json& p) { p["remind"][3] = "debt"; }, "lang/zh.json remind[3]",
       "does not show {0}, the new debt"},
      {"format argument beyond", [](wf::Json&, wf::Json& p) { p["nameChange"][1] = "{0}{1}{2}"; },
       "lang/zh.json nameChange[1]", "{2} has no argument"},
      {"format without arguments", [](wf::Json&, wf::Json& p) { p["quest"][4] = "equip {0}"; }, "lang/zh.json quest[4]",
       "would show as written"},
  });
}

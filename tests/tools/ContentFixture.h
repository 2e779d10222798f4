/*
 * Builds a small configuration and language packs as JSON, passes them to the content loader and
 * the checker, and searches the violations that come back. Config and Pack make a fresh value on
 * each call, so a test can change a field without affecting another test. Check takes the changed
 * values through loading and checking in one go, while Make stops after loading and hands over the
 * Content. Both steps write to the same ViolationList, which Has searches and Dump prints.
 * ContentFilesTest writes the same JSON to disk instead and loads it from there.
 */
#pragma once
// A tiny configuration and language pack that satisfy the rules the tests exercise, and helpers
// to run the checker over them after a change. Card roles: 0 the hero (Player), 1 a sword
// (Material), 2 a meadow (Field), 3 a shop, 4 a coin (Consumable), 5 a wolf (Enemy), 6 a chest,
// 7 a skill book. Recipe 0 equips the sword on the hero, recipe 1 explores the meadow.
#include <string>
#include <vector>

#include "core/Language.h"
#include "platform/storage/Json.h"
#include "tools/content-check/Checker.h"
#include "tools/content-check/Content.h"
#include "tools/content-check/ViolationList.h"

class ContentFixture {
 public:
  // Value lists that are left out become empty arrays, so every card has all three keys.
  static wf::Json Card(int id, int type, std::vector<float> values, std::vector<float> values2 = {},
                       std::vector<float> values3 = {}) {
    return {{"id", id},         {"type", type},       {"description", 0},   {"lifetime", 0.0},
            {"values", values}, {"values2", values2}, {"values3", values3}, {"precious", false}};
  }

  // Serves wherever the configuration holds an affix: in passive skills, growth values and
  // fetters.
  static wf::Json Affix(int id, std::vector<float> values) { return {{"id", id}, {"values", values}}; }

  // Entries with an id stand at the position of that id, and other tables refer to them by it.
  // When a card is added, removed or moved, the ids in skills, recipes, quests and levels have to
  // follow.
  static wf::Json Config() {
    wf::Json buffs = wf::Json::array();
    for (int i = 0; i < 21; ++i) {
      // Only buff 3 has a filled autoSynthesize list; the other twenty carry an empty one.
      // ContentFilesTest writes one icon for each of these 21 buffs, so the two counts change
      // together.
      buffs.push_back({{"id", i},
                       {"isDebuff", false},
                       {"isAttribute", true},
                       {"duration", 3},
                       {"perRoundReduction", false},
                       {"autoSynthesize", i == 3 ? std::vector<int>{15, 0, 5} : std::vector<int>{}}});
    }
    wf::Json passives = wf::Json::array();
    // The remainder spreads the qualities evenly: passive 5 gets 5 % 4 = 1 and passive 19 gets 3,
    // which makes five passives of each quality from 0 to 3.
    for (int i = 0; i < 20; ++i) {
      passives.push_back({{"id", i}, {"quality", i % 4}, {"isGood", true}, {"affixes", {Affix(4, {0.1f, 0})}}});
    }
    // The tables lean on each other: the skill belongs to card 7, the hero's attributes use skill
    // 0 and passive 0, the level sends card 5 both as enemy and as boss, and the quest and the
    // enemies give card 4.
    return {
        {"cards",
         {Card(0, 0, {0, 1}), Card(1, 2, {2, 0, 5, 0}, {0}), Card(2, 1, {1}, {1}, {-1}),
          Card(3, 9, {1, 1, 1, 1}, {1}, {1, 1}), Card(4, 6, {1}), Card(5, 5, {0, 1}, {4}, {0}), Card(6, 8, {0}),
          Card(7, 7, {0})}},
        {"skills",
         {{{"id", 0},
           {"cardId", 7},
           {"targetType", 2},
           {"costTime", 100},
           {"logic", 0},
           {"values", {1, 1, 0, 1, 0, 2}},
           {"upValues", {0, 0, 0, 0.1, 0, 0}},
           {"maxLv", 3},
           {"vfx", 0},
           {"priorityValue", 5},
           {"type", 0}}}},
        {"recipes",
         {{{"id", 0},
           {"mainCardType", 2},
           {"mainCards", {1}},
           {"logic", 5},
           {"costTime", 5.0},
           {"requireType", 1},
           {"requiredItems", {0}},
           {"resultItems", wf::Json::array()},
           {"resultChance", wf::Json::array()},
           {"isTheGuide", false}},
          {{"id", 1},
           {"mainCardType", 1},
           {"mainCards", {0}},
           {"logic", 13},
           {"costTime", 10.0},
           {"requireType", 1},
           {"requiredItems", {2}},
           {"resultItems", wf::Json::array()},
           {"resultChance", wf::Json::array()},
           {"isTheGuide", false}}}},
        {"buffs", buffs},
        {"attributes",
         {{{"id", 0},
           {"growthValues", {Affix(0, {2, 2})}},
           {"passiveSkills", {0}},
           {"skillIds", {0}},
           {"skillLvs", {1}},
           {"lv", 1}}}},
        {"fetters",
         {{{"id", 0}, {"maxLv", 3}, {"startQuantity", 2}, {"affix", Affix(0, {3, 1})}, {"upValues", {1, 0}}}}},
        {"passiveSkills", passives},
        {"quests", {{{"type", 0}, {"values", {1, 0}}, {"rewards", {4}}}}},
        {"tutorials", {{{"id", 0}, {"type", 0}, {"chat", 0}, {"values", wf::Json::array()}}}},
        {"gameScenes",
         {{{"id", 0}, {"color", "#336699"}, {"objIds", {0}}, {"spawnCounts", {3}}, {"staticImgs", {true}}}}},
        {"gameLevels",
         {{{"enemies", {5}},
           {"bosses", {5}},
           {"amount", 2},
           {"bossAmount", 1},
           {"enemyLv", 1},
           {"bossLv", 2},
           {"enemyLoot", {4}},
           {"bossLoot", wf::Json::array()}}}},
    };
  }

  // Every table long enough for the configuration above and the fixed indices, with templates
  // and formats that fit their callers.
  static wf::Json Pack(int id) {
    // Starting from a default Language gives the pack its keys, so the loop below needs no list of
    // table names.
    wf::Json pack = Language{};
    pack["id"] = id;
    // Every id other than 0 is named English, also that of a third pack.
    pack["name"] = id == 0 ? "简体中文" : "English";
    for (auto& [key, table] : pack.items()) {
      // Leaves out plain values such as id and name, which cannot take entries.
      if (!table.is_array()) continue;
      // Thirty entries reach past the highest id used above, buff 20. Each filler text names its
      // table and index, such as "remind 5", so it can be recognised in a message.
      for (int i = 0; i < 30; ++i) table.push_back(key + " " + std::to_string(i));
    }
    // These lines have to follow the loop, as they replace filler that must already exist:
    // affixInfo[0] changes from "affixInfo 0" to a template with placeholders.
    pack["affixInfo"][0] = "{001} property_{100}";
    pack["skillLogic"][0] = "{000} foes, {100} waves of property_{200} times {310}";
    pack["remind"][3] = "debt {0}";
    pack["common"][10] = "day {0}";
    pack["nameChange"][1] = "id {0} {1}";
    pack["rewardCode"][1] = "id {0} {1}";
    const std::vector<std::string> quests = {"{0} on {1}", "a {0}",   "{0} on a {1}", "a {0} on {1}", "equip",
                                             "level {0}",  "get {0}", "beat {0}",     "any",          "beat {0} foes"};
    // Replaces quest entries 0 to 9 by position; the later ones keep their filler.
    for (std::size_t k = 0; k < quests.size(); ++k) pack["quest"][k] = quests[k];
    pack["param"][1] = "twice buff_2 condition_3";
    return pack;
  }

  // The content of a configuration and packs (files lang/zh.json, lang/en.json, ...); what
  // loading finds goes to out.
  static Content Make(const wf::Json& config, const std::vector<wf::Json>& packs, ViolationList& out) {
    // A pack gets its file name from its position, so packs may hold at most three, and the one
    // made by Pack(0) belongs first to be read as lang/zh.json.
    static const char* const files[] = {"lang/zh.json", "lang/en.json", "lang/fr.json"};
    Content content;
    // The JSON is turned back into text so that it is parsed as a file's contents would be.
    content.ReadConfig(config.dump(), out);
    for (std::size_t i = 0; i < packs.size(); ++i) content.ReadPack(files[i], packs[i].dump(), out);
    return content;
  }

  // Everything the checker finds in that content.
  static ViolationList Check(const wf::Json& config, const std::vector<wf::Json>& packs) {
    // The list is filled by loading first and by the checker after it, so a test also sees faults
    // found while reading.
    ViolationList out;
    const Content content = Make(config, packs, out);
    Checker(content).Run(out);
    return out;
  }

  // A violation at exactly that place whose text contains the words.
  static bool Has(const ViolationList& list, const std::string& where, const std::string& words) {
    for (const ViolationList::Violation& violation : list.Items()) {
      // The place has to match in full, the words only in part: a search for "missing" at
      // catalog.json passes over the same word at config/config.json. Repeated violations count as
      // one match.
      if (violation.where == where && violation.what.find(words) != std::string::npos) return true;
    }
    return false;
  }

  // Gives one line per violation, and an empty text for an empty list. The tests attach it to
  // their assertions, so a failure shows what was found.
  static std::string Dump(const ViolationList& list) {
    std::string text;
    for (const ViolationList::Violation& violation : list.Items()) text += ViolationList::Line(violation) + "\n";
    return text;
  }
};

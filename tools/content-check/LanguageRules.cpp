#include "tools/content-check/LanguageRules.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/PackTables.h"
#include "tools/content-check/Place.h"

namespace {

// A table read at fixed indices by the screens and toasts.
struct FixedIndices {
  const char* table;
  std::vector<int> indices;
};

const std::vector<FixedIndices>& FixedTables() {
  static const std::vector<FixedIndices> fixed = {
      {"remind", {0, 1, 2, 3, 4, 5, 6, 23, 24}},
      {"common", {1, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"warning", {0, 1, 2}},
      {"gameSetting", {0, 1, 2, 3, 4, 5}},
      {"gameMenu", {0, 1, 2, 3, 4}},
      {"gameOver", {0, 1, 2, 3, 4, 5, 6}},
      {"charDetail", {0, 1, 2, 3, 6, 7, 8}},
      {"createCharacter", {0, 1, 2, 3, 4}},
      {"nameChange", {0, 1, 2, 3}},
      {"rewardCode", {0, 1, 2, 3}},
      {"skillDes", {0, 1}},
      {"cardGuide", {0, 4}},
  };
  return fixed;
}

// A table with one text per member of something: count entries, each read.
struct Coverage {
  std::string table;
  std::size_t count;
  std::string per;
};

std::vector<Coverage> CoveredTables(const Content& content) {
  std::vector<Coverage> covered = {
      {"affixInfo", EnumSizes::affixKind, "affix kind"},
      {"property", EnumSizes::property, "PropertyType"},
      {"chance", EnumSizes::chance, "ChanceType"},
      {"dmgType", EnumSizes::dmgType, "DmgType"},
      {"targetType", EnumSizes::targetType, "TargetType"},
      {"condition", EnumSizes::condition, "ConditionType"},
      {"callback", EnumSizes::callback, "CallbackType"},
      {"stat", EnumSizes::stat, "StatGuide"},
      {"targetGuide", EnumSizes::targetGuide, "TargetGuide"},
      {"param", EnumSizes::param, "ParamGuide"},
      {"cardType", EnumSizes::cardType, "CardType"},
      {"skillLogic", EnumSizes::skillLogic, "skill logic"},
      {"quest", EnumSizes::questType, "quest kind"},
  };
  if (!content.config) return covered;
  const ConfigManager& config = *content.config;
  covered.push_back({"cards", config.cards.size(), "card"});
  covered.push_back({"buffName", config.buffs.size(), "buff"});
  covered.push_back({"buffDes", config.buffs.size(), "buff"});
  covered.push_back({"fetter", config.fetters.size(), "fetter"});
  covered.push_back({"passiveSkill", config.passiveSkills.size(), "passive skill"});
  return covered;
}

// Indices read through a record field: card descriptions and tutorial lines.
void CheckFieldIndices(const Content::Pack& pack, const PackTables& tables, const ConfigManager& config,
                       ViolationList& out) {
  const std::vector<std::string>& descriptions = tables.Get("cardDescription");
  for (std::size_t i = 0; i < config.cards.size(); ++i) {
    const int d = config.cards[i].description;
    if (d < 0) continue;  // a reference fault
    if (static_cast<std::size_t>(d) >= descriptions.size()) {
      out.Add(pack.file + " cardDescription", "has " + Place::Count(descriptions.size(), "entry", "entries") +
                                                  "; cards[" + std::to_string(i) + "].description reads " +
                                                  std::to_string(d) + " (the game would show the last one instead)");
    } else if (descriptions[static_cast<std::size_t>(d)].empty()) {
      out.Add(pack.file + " cardDescription[" + std::to_string(d) + "]",
              "empty, but cards[" + std::to_string(i) + "] shows it");
    }
  }
  const std::vector<std::string>& lines = tables.Get("tutorialChat");
  for (std::size_t i = 0; i < config.tutorials.size(); ++i) {
    const int chat = config.tutorials[i].chat;
    if (chat < 0) continue;
    if (static_cast<std::size_t>(chat) >= lines.size()) {
      out.Add(pack.file + " tutorialChat", "has " + Place::Count(lines.size(), "entry", "entries") + "; tutorials[" +
                                               std::to_string(i) + "].chat reads " + std::to_string(chat));
    } else if (lines[static_cast<std::size_t>(chat)].empty()) {
      out.Add(pack.file + " tutorialChat[" + std::to_string(chat) + "]",
              "empty, but tutorials[" + std::to_string(i) + "] shows it");
    }
  }
}

void CheckPack(const Content& content, const Content::Pack& pack, ViolationList& out) {
  const PackTables tables(*pack.language);
  if (pack.language->name.empty()) out.Add(pack.file + " name", "empty: the settings screen shows it");
  for (const Coverage& coverage : CoveredTables(content)) {
    const std::vector<std::string>& table = tables.Get(coverage.table);
    const std::string at = pack.file + " " + coverage.table;
    if (table.size() < coverage.count) {
      out.Add(at, "has " + Place::Count(table.size(), "entry", "entries") + "; needs " +
                      std::to_string(coverage.count) + " (one per " + coverage.per + ")");
    }
    for (std::size_t i = 0; i < table.size() && i < coverage.count; ++i) {
      if (table[i].empty()) out.Add(at + "[" + std::to_string(i) + "]", "empty");
    }
  }
  for (const FixedIndices& fixed : FixedTables()) {
    const std::vector<std::string>& table = tables.Get(fixed.table);
    const std::string at = pack.file + " " + fixed.table;
    std::vector<int> missing;
    for (int index : fixed.indices) {
      if (static_cast<std::size_t>(index) >= table.size()) {
        missing.push_back(index);
      } else if (table[static_cast<std::size_t>(index)].empty()) {
        out.Add(at + "[" + std::to_string(index) + "]", "empty");
      }
    }
    if (!missing.empty()) {
      std::string list;
      for (int index : missing) list += (list.empty() ? "" : ", ") + std::to_string(index);
      out.Add(at, "has " + Place::Count(table.size(), "entry", "entries") + "; the game reads index " + list);
    }
  }
  if (content.config) CheckFieldIndices(pack, tables, *content.config, out);
}

}  // namespace

void LanguageRules::Check(const Content& content, ViolationList& out) {
  std::map<int, std::string> byId;
  for (const Content::Pack& pack : content.packs) {
    if (!pack.language) continue;
    const int id = pack.language->id;
    if (const auto found = byId.find(id); found != byId.end()) {
      out.Add(pack.file + " id",
              std::to_string(id) + " is also the id of " + found->second + "; the later pack replaces the earlier");
    } else {
      byId.emplace(id, pack.file);
    }
    CheckPack(content, pack, out);
  }
  const bool anyRead = std::any_of(content.packs.begin(), content.packs.end(),
                                   [](const Content::Pack& p) { return p.language.has_value(); });
  if (anyRead && byId.count(0) == 0) {
    out.Add(std::string(Content::langFolder), "no pack has id 0, the language of a first start");
  }
}

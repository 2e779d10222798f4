/*
 * Checks loaded game configuration for broken references: each helper walks one list of the
 * ConfigManager, or the card ids that code relies on, and adds a located message to the shared
 * ViolationList when a value can't be used. ReferenceRules::Check runs the helpers one after
 * another, and none of them stops the run, so one pass gathers the problems of all the lists.
 * References between lists go through ReferenceRules::IdProblem, which returns an empty string for
 * a usable id and the reason otherwise. An id is judged as a position in the target list, which is
 * why the dense-id check belongs to the same run. The configuration is only read, so a helper
 * leaves nothing behind but its violations.
 */
#include "tools/content-check/ReferenceRules.h"

#include <cmath>
#include <vector>

#include "core/CardType.h"
#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/Place.h"
#include "tools/content-check/ValueLayout.h"

namespace {

// Card ids up to this one are named by the game's code.
constexpr int highestFixedCard = 182;

// Requires record i to carry id i, since the other checks compare an id with the list's size and
// index by it. Gaps, duplicates and swapped records all show up as a mismatch. One missing record
// shifts everything behind it: ids 0, 1, 3, 4 give a violation at position 2 and another at
// position 3. An empty list passes.
template <typename Record>
void CheckDense(const char* list, const std::vector<Record>& records, ViolationList& out) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].id != static_cast<int>(i)) {
      out.Add(Place::Field(list, i, "id"),
              "is " + std::to_string(records[i].id) + "; a record's id must equal its position");
    }
  }
}

// The count is exclusive and values start at 0: with a count of 5, the values 0 to 4 pass, while
// -1 and 5 are reported with the range "0 to 4".
void CheckEnum(const std::string& where, int value, int count, const char* name, ViolationList& out) {
  if (value < 0 || value >= count) {
    out.Add(where, std::to_string(value) + " is not a " + name + " (0 to " + std::to_string(count - 1) + ")");
  }
}

// Checks a whole list of ids against one target list and names the position of each bad entry,
// such as "[2]". It is a template because some id lists hold int and others may hold another
// number type. An empty list is accepted, so a caller that needs at least one entry must test that
// itself.
template <typename Number>
void CheckIds(const std::string& where, const std::vector<Number>& ids, std::size_t count, const std::string& list,
              ViolationList& out) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The conversion to double lets every number type share IdProblem, and it is exact for int, so
    // no id is rounded on the way.
    const std::string problem = ReferenceRules::IdProblem(static_cast<double>(ids[i]), count, list);
    if (!problem.empty()) out.Add(where + "[" + std::to_string(i) + "]", problem);
  }
}

bool IsCharacter(int type) {
  return type == static_cast<int>(CardType::Player) || type == static_cast<int>(CardType::Enemy);
}

// What a card's value lists mean depends on its type, so the switch picks the target list for
// each. Kinds that have no case get only the type, description and lifetime checks made before the
// switch.
void CheckCards(const ConfigManager& config, ViolationList& out) {
  const std::size_t cardCount = config.cards.size();
  for (std::size_t i = 0; i < cardCount; ++i) {
    const Card& card = config.cards[i];
    CheckEnum(Place::Field("cards", i, "type"), card.type, EnumSizes::cardType, "CardType", out);
    if (card.description < 0) out.Add(Place::Field("cards", i, "description"), "must not be negative");
    // The negated >= differs from a plain < 0 for a NaN: a NaN fails every comparison, so this
    // form would report it.
    if (!(card.lifetime >= 0)) out.Add(Place::Field("cards", i, "lifetime"), "must not be negative");
    const std::string values = Place::Field("cards", i, "values");
    const std::string values2 = Place::Field("cards", i, "values2");
    const std::string values3 = Place::Field("cards", i, "values3");
    switch (static_cast<CardType>(card.type)) {
      case CardType::Player:
      case CardType::Enemy:
        // Only the first value is an id here; the rest of the list is not checked as references.
        // The emptiness test guards the [0] access, and an empty list is not reported by this
        // check.
        if (!card.values.empty()) {
          const std::string problem = ReferenceRules::IdProblem(card.values[0], config.attributes.size(), "attributes");
          if (!problem.empty()) out.Add(values + "[0]", "the character's attribute: " + problem);
        }
        CheckIds(values2, card.values2, cardCount, "cards", out);
        break;
      case CardType::Field:
      case CardType::Chest:
        CheckIds(values, card.values, cardCount, "cards", out);
        break;
      case CardType::Event:
        CheckIds(values2, card.values2, cardCount, "cards", out);
        break;
      case CardType::Businessman:
        CheckIds(values, card.values, cardCount, "cards", out);
        CheckIds(values2, card.values2, cardCount, "cards", out);
        CheckIds(values3, card.values3, cardCount, "cards", out);
        break;
      // Unlike the other kinds that use values2, a Material's entries index fetters, so an id that
      // fits cards can still be past the end here.
      case CardType::Material:
        CheckIds(values2, card.values2, config.fetters.size(), "fetters", out);
        break;
      case CardType::Skill:
        if (!card.values.empty()) {
          const std::string problem = ReferenceRules::IdProblem(card.values[0], config.skills.size(), "skills");
          if (!problem.empty()) out.Add(values + "[0]", "the skill it teaches: " + problem);
        }
        break;
      default:
        break;
    }
  }
}

// Checks each skill's own fields, then the buff it may refer to, and finally skill 0, which has
// duties of its own. The buff check depends on the skill's type, its effect and the value layout
// of its logic.
void CheckSkills(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.skills.size(); ++i) {
    const Skill& skill = config.skills[i];
    const std::string problem = ReferenceRules::IdProblem(skill.cardId, config.cards.size(), "cards");
    if (!problem.empty()) out.Add(Place::Field("skills", i, "cardId"), problem);
    CheckEnum(Place::Field("skills", i, "targetType"), skill.targetType, EnumSizes::targetType, "TargetType", out);
    CheckEnum(Place::Field("skills", i, "logic"), skill.logic, EnumSizes::skillLogic, "skill logic", out);
    CheckEnum(Place::Field("skills", i, "vfx"), skill.vfx, EnumSizes::vfxType, "VFXType", out);
    CheckEnum(Place::Field("skills", i, "type"), skill.type, EnumSizes::skillType, "SkillType", out);
    if (skill.costTime <= 0) {
      out.Add(Place::Field("skills", i, "costTime"), "must be above 0: it is the length of the action gauge");
    }
    if (skill.maxLv < 0) out.Add(Place::Field("skills", i, "maxLv"), "must not be negative");
    // The buff a Buff or DeBuff skill concerns, and the one an AddBuff effect shows, is its last value.
    constexpr int buffSkill = 5;
    constexpr int debuffSkill = 6;
    constexpr int addBuffVfx = 7;
    // Logics whose layout ends in a buff check that slot with the layout already.
    const std::vector<SlotRole>* layout = ValueLayout::OfSkillLogic(skill.logic);
    // The layout covers the last value only if it has exactly as many slots as the skill has
    // values. With three slots ending in Buff and three values, the check below is skipped, which
    // avoids reporting one bad id twice. With four values the last one lies outside the layout, so
    // it is checked here. A null layout covers nothing.
    const bool layoutChecksIt =
        layout != nullptr && layout->size() == skill.values.size() && layout->back() == SlotRole::Buff;
    if ((skill.type == buffSkill || skill.type == debuffSkill || skill.vfx == addBuffVfx) && !layoutChecksIt) {
      const std::string at = Place::Field("skills", i, "values");
      // This must come before the other branch: back() is undefined on an empty vector, and size()
      // - 1 would wrap around to a huge index in the message.
      if (skill.values.empty()) {
        out.Add(at, "a skill that gives a buff must end with the buff's id; it has no values");
      } else {
        const std::string buff = ReferenceRules::IdProblem(skill.values.back(), config.buffs.size(), "buffs");
        if (!buff.empty())
          out.Add(at + "[" + std::to_string(skill.values.size() - 1) + "]", "the buff it gives: " + buff);
      }
    }
  }
  // The else-if reads skills[0], which is valid only because the empty case has been taken first.
  if (config.skills.empty()) {
    out.Add("skills", "empty: every fighter without an enabled skill, and every counter-attack, uses skill 0");
  } else if (const int logic = config.skills[0].logic; logic != 0 && logic != 4 && logic != 6) {
    out.Add(Place::Field("skills", 0, "logic"),
            "is " + std::to_string(logic) +
                "; skill 0 is the basic attack and counter-attack, so it must attack (logic 0, 4 or 6)");
  }
}

// The buff count must match exactly, so an added buff is reported just like a missing one until
// EnumSizes::buffGuide agrees. The records are still checked after a mismatch.
void CheckBuffs(const ConfigManager& config, ViolationList& out) {
  if (config.buffs.size() != static_cast<std::size_t>(EnumSizes::buffGuide)) {
    out.Add("buffs", "holds " + std::to_string(config.buffs.size()) + " buffs; the game's code names exactly " +
                         std::to_string(EnumSizes::buffGuide) + " (Angry to BodyDetonation)");
  }
  for (std::size_t i = 0; i < config.buffs.size(); ++i) {
    const std::vector<int>& synth = config.buffs[i].autoSynthesize;
    const std::string at = Place::Field("buffs", i, "autoSynthesize");
    // An empty list is valid and means there is nothing to check. Any other length but three is
    // reported and skipped, so that the reads of synth[0] to synth[2] below stay in range. For
    // example, [4, 1, 3] passes if buff 4 exists: pass 1, stack size 3.
    if (synth.empty()) continue;
    if (synth.size() != 3) {
      out.Add(at, "must be empty or [result buff, pass 0 or 1, stack size]; has " + std::to_string(synth.size()) +
                      " numbers");
      continue;
    }
    const std::string result = ReferenceRules::IdProblem(synth[0], config.buffs.size(), "buffs");
    if (!result.empty()) out.Add(at + "[0]", "the result buff: " + result);
    if (synth[1] != 0 && synth[1] != 1) out.Add(at + "[1]", "the pass must be 0 or 1, is " + std::to_string(synth[1]));
    if (synth[2] < 1) out.Add(at + "[2]", "the stack size must be at least 1, is " + std::to_string(synth[2]));
  }
}

void CheckAttributes(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.attributes.size(); ++i) {
    const Attribute& attribute = config.attributes[i];
    CheckIds(Place::Field("attributes", i, "passiveSkills"), attribute.passiveSkills, config.passiveSkills.size(),
             "passiveSkills", out);
    CheckIds(Place::Field("attributes", i, "skillIds"), attribute.skillIds, config.skills.size(), "skills", out);
  }
}

void CheckPassives(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.passiveSkills.size(); ++i) {
    CheckEnum(Place::Field("passiveSkills", i, "quality"), config.passiveSkills[i].quality, EnumSizes::passiveQuality,
              "passive quality", out);
  }
}

// What the arguments of each quest kind name: 'c' a card id, 't' a CardType, 'n' a number;
// kind 8 takes any number of card ids.
const char* QuestArguments(int type) {
  // Indexed by quest kind without a bounds check, so the caller must reject kinds outside 0 to
  // questType - 1 first. If questType grows without a new string here, the new entry is a null
  // pointer, from which CheckQuests can't build its std::string. An empty string means that no
  // values are required.
  static const char* const arguments[EnumSizes::questType] = {"cc", "t", "ct", "tc", "", "n", "c", "c", "", "n"};
  return arguments[type];
}

// Checks each quest's rewards, then its values against the argument letters of its kind. For kind
// 2, "ct", the values [40, 3] are read as card id 40 and CardType 3. Values beyond the letters are
// ignored.
void CheckQuests(const ConfigManager& config, ViolationList& out) {
  const std::size_t cardCount = config.cards.size();
  for (std::size_t i = 0; i < config.quests.size(); ++i) {
    const Quest& quest = config.quests[i];
    const std::string values = Place::Field("quests", i, "values");
    // Done before the kind is examined, so that rewards are checked even for a quest whose kind or
    // value count makes the loop move on early.
    CheckIds(Place::Field("quests", i, "rewards"), quest.rewards, cardCount, "cards", out);
    if (quest.type < 0 || quest.type >= EnumSizes::questType) {
      out.Add(Place::Field("quests", i, "type"),
              std::to_string(quest.type) + " is no quest kind (0 to 9): it is never met and the chain stops there");
      continue;
    }
    // Kind 8 is handled apart because its list has no fixed length, which the letters can't
    // express.
    if (quest.type == 8) {
      if (quest.values.empty()) out.Add(values, "kind 8 needs at least one card id");
      CheckIds(values, quest.values, cardCount, "cards", out);
      continue;
    }
    const std::string arguments = QuestArguments(quest.type);
    // Too few values end the work on this quest, because the loop below reads one value per
    // letter.
    if (quest.values.size() < arguments.size()) {
      out.Add(values, "kind " + std::to_string(quest.type) + " needs " + std::to_string(arguments.size()) +
                          " values, has " + std::to_string(quest.values.size()));
      continue;
    }
    for (std::size_t a = 0; a < arguments.size(); ++a) {
      const std::string at = values + "[" + std::to_string(a) + "]";
      const int value = quest.values[a];
      if (arguments[a] == 'c') {
        const std::string problem = ReferenceRules::IdProblem(value, cardCount, "cards");
        if (!problem.empty()) out.Add(at, problem);
      } else if (arguments[a] == 't') {
        CheckEnum(at, value, EnumSizes::cardType, "CardType", out);
      } else if (value < 0) {
        out.Add(at, "must not be negative");
      }
    }
  }
}

void CheckTutorials(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.tutorials.size(); ++i) {
    if (config.tutorials[i].chat < 0) out.Add(Place::Field("tutorials", i, "chat"), "must not be negative");
  }
}

void CheckScenes(const ConfigManager& config, ViolationList& out) {
  if (config.gameScenes.empty()) out.Add("gameScenes", "empty: the board always dresses itself with scene 0");
  for (std::size_t i = 0; i < config.gameScenes.size(); ++i) {
    const std::vector<int>& objIds = config.gameScenes[i].objIds;
    // Only the sign of an object id is checked, as there is no list here to give an upper limit.
    for (std::size_t k = 0; k < objIds.size(); ++k) {
      if (objIds[k] < 0)
        out.Add(Place::Field("gameScenes", i, "objIds") + "[" + std::to_string(k) + "]", "must not be negative");
    }
  }
}

// Used for both enemies and bosses: each entry must be an existing card and also of type Enemy.
// The id test has to come first, because the type lookup indexes cards with that id. Empty lists
// pass here and are judged by CheckLevels.
void CheckWaveMembers(const std::string& where, const std::vector<int>& ids, const ConfigManager& config,
                      ViolationList& out) {
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const std::string at = where + "[" + std::to_string(k) + "]";
    const std::string problem = ReferenceRules::IdProblem(ids[k], config.cards.size(), "cards");
    if (!problem.empty()) {
      out.Add(at, problem);
    } else if (config.cards[static_cast<std::size_t>(ids[k])].type != static_cast<int>(CardType::Enemy)) {
      out.Add(at, "card " + std::to_string(ids[k]) + " is not an Enemy card, so it would fight on the player's side");
    }
  }
}

void CheckLevels(const ConfigManager& config, ViolationList& out) {
  if (config.gameLevels.empty()) out.Add("gameLevels", "empty: every day's wave reads a row");
  for (std::size_t i = 0; i < config.gameLevels.size(); ++i) {
    const GameLevel& level = config.gameLevels[i];
    CheckWaveMembers(Place::Field("gameLevels", i, "enemies"), level.enemies, config, out);
    CheckWaveMembers(Place::Field("gameLevels", i, "bosses"), level.bosses, config, out);
    CheckIds(Place::Field("gameLevels", i, "enemyLoot"), level.enemyLoot, config.cards.size(), "cards", out);
    CheckIds(Place::Field("gameLevels", i, "bossLoot"), level.bossLoot, config.cards.size(), "cards", out);
    if (level.amount < 1)
      out.Add(Place::Field("gameLevels", i, "amount"),
              "an ordinary wave holds 1 to amount enemies, so it must be at least 1");
    if (level.enemies.empty())
      out.Add(Place::Field("gameLevels", i, "enemies"), "empty: an ordinary wave draws from it");
    if (level.bossAmount < 0) out.Add(Place::Field("gameLevels", i, "bossAmount"), "must not be negative");
    // Empty bosses are a problem only when some are to be drawn: a bossAmount of 0 with no bosses
    // passes, while 2 with no bosses is reported.
    if (level.bossAmount > 0 && level.bosses.empty()) {
      out.Add(Place::Field("gameLevels", i, "bosses"),
              "empty, but the boss wave draws " + std::to_string(level.bossAmount) + " from it");
    }
    if (level.enemyLv < 0) out.Add(Place::Field("gameLevels", i, "enemyLv"), "must not be negative");
    if (level.bossLv < 0) out.Add(Place::Field("gameLevels", i, "bossLv"), "must not be negative");
  }
}

// One row of the fixed-card table. The role is placed in the message "card N is <role>, which
// needs type T", so it must read as a noun phrase.
struct FixedCard {
  int id;
  int type;  // -1: any kind
  const char* role;
};

// Card ids the game's code names, with the kind of card each role needs.
const std::vector<FixedCard>& FixedCards() {
  constexpr int any = -1;
  static const std::vector<FixedCard> fixed = {
      {2, any, "the content of chests of kind 13 and above"},
      {12, static_cast<int>(CardType::Consumable), "the currency card, which pays the shop"},
      {15, static_cast<int>(CardType::Field), "the first field of a new run"},
      {16, static_cast<int>(CardType::Player), "the main character"},
      {31, any, "the gift for each level of the main character"},
      {90, static_cast<int>(CardType::Material), "the card that tames card 92"},
      {92, static_cast<int>(CardType::Enemy), "the enemy that card 90 tames"},
      {96, any, "the goods every shop sells 99 at a time"},
      {115, any, "the gift for every five levels of the main character"},
      {139, static_cast<int>(CardType::Businessman), "the shop"},
  };
  return fixed;
}

void CheckFixedCards(const ConfigManager& config, ViolationList& out) {
  // Ids start at 0, so holding id 182 takes at least 183 cards; that is why a size equal to
  // highestFixedCard is reported as well. The function carries on with a short list, and checks
  // those fixed cards that do exist.
  if (config.cards.size() <= static_cast<std::size_t>(highestFixedCard)) {
    out.Add("cards", "holds " + std::to_string(config.cards.size()) + " cards; the game's code names ids up to " +
                         std::to_string(highestFixedCard));
  }
  // This lookup has no bounds check. Each use must be preceded by exists() for the same id, as the
  // short-circuit conditions below do.
  auto typeOf = [&config](int id) { return config.cards[static_cast<std::size_t>(id)].type; };
  auto exists = [&config](int id) { return static_cast<std::size_t>(id) < config.cards.size(); };
  for (const FixedCard& fixed : FixedCards()) {
    if (!exists(fixed.id) || fixed.type < 0 || typeOf(fixed.id) == fixed.type) continue;
    out.Add(Place::Field("cards", static_cast<std::size_t>(fixed.id), "type"),
            "card " + std::to_string(fixed.id) + " is " + std::string(fixed.role) + ", which needs type " +
                std::to_string(fixed.type));
  }
  // The new run's second card is plain card data of quality 3.
  if (exists(65) && (IsCharacter(typeOf(65)) || typeOf(65) == static_cast<int>(CardType::Businessman))) {
    out.Add(Place::Field("cards", 65, "type"),
            "card 65 starts every run as plain card data, so it cannot be a character or a shop");
  }
  // Both ends are included, which makes 18 cards. The upper end equals highestFixedCard but is
  // written separately, so a change to one calls for a look at the other.
  for (int id = 165; id <= 182; ++id) {
    if (exists(id) && typeOf(id) != static_cast<int>(CardType::Player)) {
      out.Add(Place::Field("cards", static_cast<std::size_t>(id), "type"),
              "card " + std::to_string(id) + " is an evolved form of a character, which needs type 0 (Player)");
    }
  }
}

}  // namespace

// Returns why a value can't be an id in a list of count records, or an empty string if it can.
// With 10 records, 9 passes, 10 is past the end, -1 is not an id and 2.5 is not a whole id. With
// no records even 0 is past the end.
std::string ReferenceRules::IdProblem(double value, std::size_t count, const std::string& list) {
  // Infinity needs the isfinite test, because floor leaves it unchanged and it would pass as a
  // whole number.
  if (!std::isfinite(value) || std::floor(value) != value) return Place::Number(value) + " is not a whole id";
  if (value < 0) return Place::Number(value) + " is not an id";
  // The count is converted to double rather than the value to size_t, since converting a double
  // too large for the integer type is undefined.
  if (value >= static_cast<double>(count)) {
    return Place::Number(value) + " is past the end of " + list + " (" + std::to_string(count) + " records)";
  }
  return {};
}

// Each helper guards its own lookups and none relies on an earlier one having passed, so the order
// decides only the order in which violations are added. A helper for a new list has to be called
// here to take effect.
void ReferenceRules::Check(const ConfigManager& config, ViolationList& out) {
  // CheckDense covers the lists named here; quests and gameLevels are not among them, so their
  // records are identified by position alone in the messages.
  CheckDense("cards", config.cards, out);
  CheckDense("skills", config.skills, out);
  CheckDense("recipes", config.recipes, out);
  CheckDense("buffs", config.buffs, out);
  CheckDense("attributes", config.attributes, out);
  CheckDense("fetters", config.fetters, out);
  CheckDense("passiveSkills", config.passiveSkills, out);
  CheckDense("tutorials", config.tutorials, out);
  CheckDense("gameScenes", config.gameScenes, out);
  CheckCards(config, out);
  CheckSkills(config, out);
  CheckBuffs(config, out);
  CheckAttributes(config, out);
  CheckPassives(config, out);
  CheckQuests(config, out);
  CheckTutorials(config, out);
  CheckScenes(config, out);
  CheckLevels(config, out);
  CheckFixedCards(config, out);
}

#include "tools/content-check/RecipeRules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/CardType.h"
#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/Place.h"
#include "tools/content-check/ReferenceRules.h"

namespace {

// The cards a recipe can match in one role: known ids, or every card of some types.
struct Candidates {
  std::vector<int> ids;
  std::vector<int> types;  // non-empty when the role is matched by type
  std::string field;       // where the role is written
};

bool ValidCard(const ConfigManager& config, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < config.cards.size();
}

bool ValidType(int type) { return type >= 0 && type < EnumSizes::cardType; }

Candidates CardsOfTypes(const ConfigManager& config, std::vector<int> types, std::string field) {
  Candidates found;
  found.field = std::move(field);
  for (int type : types) {
    if (ValidType(type)) found.types.push_back(type);
  }
  for (std::size_t id = 0; id < config.cards.size(); ++id) {
    if (std::find(found.types.begin(), found.types.end(), config.cards[id].type) != found.types.end()) {
      found.ids.push_back(static_cast<int>(id));
    }
  }
  return found;
}

Candidates CardsOfIds(const ConfigManager& config, const std::vector<int>& ids, std::string field) {
  Candidates found;
  found.field = std::move(field);
  for (int id : ids) {
    if (ValidCard(config, id)) found.ids.push_back(id);
  }
  return found;
}

// The crafting card: the top of the stack, when the recipe pins it down.
std::optional<Candidates> TopCards(const ConfigManager& config, const CraftingRecipe& recipe, const std::string& at) {
  if (recipe.mainCardType == 1) return CardsOfTypes(config, recipe.mainCards, at + ".mainCards");
  if (recipe.mainCardType == 2) return CardsOfIds(config, recipe.mainCards, at + ".mainCards");
  return std::nullopt;
}

// The first lock card; none when the recipe's requireType matches without lock cards.
std::optional<Candidates> FirstLockCards(const ConfigManager& config, const CraftingRecipe& recipe,
                                         const std::string& at) {
  const std::string field = at + ".requiredItems";
  const std::vector<int>& items = recipe.requiredItems;
  if (items.empty()) return std::nullopt;
  switch (recipe.requireType) {
    case 0:
    case 4:
      return CardsOfIds(config, {items[0]}, field);
    case 1:
      return CardsOfIds(config, items, field);
    case 2:
      return CardsOfTypes(config, items, field);
    case 3:
      return CardsOfTypes(config, {items[0]}, field);
    default:
      return std::nullopt;
  }
}

// The types a card can have on the board: its own, and Player once a taming recipe (logic 11)
// has turned it.
std::vector<int> LiveTypes(const ConfigManager& config, int id) {
  std::vector<int> types = {config.cards[static_cast<std::size_t>(id)].type};
  for (const CraftingRecipe& recipe : config.recipes) {
    if (recipe.logic != 11) continue;
    const std::optional<Candidates> tamed = FirstLockCards(config, recipe, {});
    if (tamed && std::find(tamed->ids.begin(), tamed->ids.end(), id) != tamed->ids.end()) {
      types.push_back(static_cast<int>(CardType::Player));
      break;
    }
  }
  return types;
}

std::string TypeText(int type) { return "type " + std::to_string(type); }

// Every candidate must be of one of the wanted types.
void RequireType(const Candidates& cards, const ConfigManager& config, const std::vector<int>& wanted,
                 const std::string& role, ViolationList& out) {
  auto fits = [&wanted](int type) { return std::find(wanted.begin(), wanted.end(), type) != wanted.end(); };
  if (!cards.types.empty()) {
    for (int type : cards.types) {
      if (!fits(type)) out.Add(cards.field, "matches cards of " + TypeText(type) + ", but " + role);
    }
    return;
  }
  for (int id : cards.ids) {
    const std::vector<int> types = LiveTypes(config, id);
    if (std::none_of(types.begin(), types.end(), fits)) {
      out.Add(cards.field, "matches card " + std::to_string(id) + " (" + TypeText(types[0]) + "), but " + role);
    }
  }
}

const std::vector<int> characterTypes = {static_cast<int>(CardType::Player), static_cast<int>(CardType::Enemy)};

// The record values of every candidate must hold at least count values in the named array.
void RequireValues(const Candidates& cards, const ConfigManager& config, const char* array, std::size_t count,
                   const std::string& role, ViolationList& out) {
  for (int id : cards.ids) {
    const Card& card = config.cards[static_cast<std::size_t>(id)];
    const std::vector<float>& values = std::string(array) == "values"    ? card.values
                                       : std::string(array) == "values2" ? card.values2
                                                                         : card.values3;
    if (values.size() < count) {
      out.Add(Place::Field("cards", static_cast<std::size_t>(id), array),
              role + ": needs at least " + std::to_string(count) + " values, has " + std::to_string(values.size()));
    }
  }
}

void RequireFirstValueId(const Candidates& cards, const ConfigManager& config, std::size_t count,
                         const std::string& list, const std::string& role, ViolationList& out) {
  for (int id : cards.ids) {
    const Card& card = config.cards[static_cast<std::size_t>(id)];
    if (card.values.empty()) continue;  // reported as too short
    const std::string problem = ReferenceRules::IdProblem(card.values[0], count, list);
    if (!problem.empty())
      out.Add(Place::Field("cards", static_cast<std::size_t>(id), "values") + "[0]", role + ": " + problem);
  }
}

// Drops of a limited source: card ids in values2 with qualities by position in values3.
void RequireDrops(const Candidates& cards, const ConfigManager& config, ViolationList& out) {
  for (int id : cards.ids) {
    const Card& card = config.cards[static_cast<std::size_t>(id)];
    const std::string at = Place::Item("cards", static_cast<std::size_t>(id));
    for (std::size_t k = 0; k < card.values2.size(); ++k) {
      const std::string problem = ReferenceRules::IdProblem(card.values2[k], config.cards.size(), "cards");
      if (!problem.empty()) out.Add(at + ".values2[" + std::to_string(k) + "]", problem);
    }
    for (std::size_t k = 0; k < card.values3.size(); ++k) {
      const float q = card.values3[k];
      if (!(std::floor(q) == q && q >= 0 && q < EnumSizes::cardQuality)) {
        out.Add(at + ".values3[" + std::to_string(k) + "]",
                "the quality of a dropped card (0 to 5), is " + Place::Number(q));
      }
    }
  }
}

// A source with a limit in values3[0] whose values2 drops are drawn by the odds in values3.
void RequireOddsDrops(const Candidates& cards, const ConfigManager& config, ViolationList& out) {
  for (int id : cards.ids) {
    const Card& card = config.cards[static_cast<std::size_t>(id)];
    const std::string at = Place::Item("cards", static_cast<std::size_t>(id));
    if (card.values2.empty()) out.Add(at + ".values2", "a source drawn from needs at least one card id");
    if (!card.values3.empty() && card.values3.size() != card.values2.size()) {
      out.Add(at + ".values3",
              "the odds of the drops must be parallel to values2: " + std::to_string(card.values3.size()) +
                  " odds for " + std::to_string(card.values2.size()) + " cards");
    }
    for (std::size_t k = 0; k < card.values2.size(); ++k) {
      const std::string problem = ReferenceRules::IdProblem(card.values2[k], config.cards.size(), "cards");
      if (!problem.empty()) out.Add(at + ".values2[" + std::to_string(k) + "]", problem);
    }
  }
}

void RequireChestKind(const Candidates& cards, const ConfigManager& config, const std::string& role,
                      ViolationList& out) {
  for (int id : cards.ids) {
    const std::vector<float>& values = config.cards[static_cast<std::size_t>(id)].values;
    const std::string at = Place::Field("cards", static_cast<std::size_t>(id), "values");
    if (values.empty()) {
      out.Add(at, role + ": it has no values");
    } else if (!(std::floor(values.back()) == values.back() && values.back() >= 0)) {
      out.Add(at + "[" + std::to_string(values.size() - 1) + "]",
              role + ": the kind must be a whole number of at least 0, is " + Place::Number(values.back()));
    }
  }
}

void RequireResults(const std::string& at, const CraftingRecipe& recipe, const std::string& why, ViolationList& out) {
  if (recipe.resultItems.empty())
    out.Add(at + ".resultItems", "empty, but logic " + std::to_string(recipe.logic) + " " + why);
}

void RequireResultTypes(const std::string& at, const CraftingRecipe& recipe, const ConfigManager& config,
                        std::size_t count, const std::vector<int>& wanted, const std::string& role,
                        ViolationList& out) {
  for (std::size_t k = 0; k < recipe.resultItems.size() && k < count; ++k) {
    const int id = recipe.resultItems[k];
    if (!ValidCard(config, id)) continue;  // reported as a reference
    const int type = config.cards[static_cast<std::size_t>(id)].type;
    if (std::find(wanted.begin(), wanted.end(), type) == wanted.end()) {
      out.Add(at + ".resultItems[" + std::to_string(k) + "]",
              "card " + std::to_string(id) + " (" + TypeText(type) + ") " + role);
    }
  }
}

void CheckFields(std::size_t i, const CraftingRecipe& recipe, const ConfigManager& config, ViolationList& out) {
  const std::string at = Place::Item("recipes", i);
  if (recipe.logic < 0 || recipe.logic >= EnumSizes::recipeLogic) {
    out.Add(at + ".logic",
            std::to_string(recipe.logic) + " is no outcome (0 to 20): the bar fills and nothing happens");
  }
  if (recipe.logic != 4 && !(recipe.costTime > 0)) {
    out.Add(at + ".costTime", "must be above 0, or the craft bar never fills");
  }
  for (std::size_t k = 0; k < recipe.mainCards.size(); ++k) {
    const std::string where = at + ".mainCards[" + std::to_string(k) + "]";
    const int value = recipe.mainCards[k];
    if (recipe.mainCardType == 1 && !ValidType(value))
      out.Add(where, std::to_string(value) + " is not a CardType (0 to 9)");
    if (recipe.mainCardType == 2) {
      const std::string problem = ReferenceRules::IdProblem(value, config.cards.size(), "cards");
      if (!problem.empty()) out.Add(where, problem);
    }
  }
  const bool byType = recipe.requireType == 2 || recipe.requireType == 3;
  const bool byId = recipe.requireType == 0 || recipe.requireType == 1 || recipe.requireType == 4;
  for (std::size_t k = 0; k < recipe.requiredItems.size(); ++k) {
    const std::string where = at + ".requiredItems[" + std::to_string(k) + "]";
    const int value = recipe.requiredItems[k];
    if (byType && !ValidType(value)) out.Add(where, std::to_string(value) + " is not a CardType (0 to 9)");
    if (byId) {
      const std::string problem = ReferenceRules::IdProblem(value, config.cards.size(), "cards");
      if (!problem.empty()) out.Add(where, problem);
    }
  }
  for (std::size_t k = 0; k < recipe.resultItems.size(); ++k) {
    const std::string problem = ReferenceRules::IdProblem(recipe.resultItems[k], config.cards.size(), "cards");
    if (!problem.empty()) out.Add(at + ".resultItems[" + std::to_string(k) + "]", problem);
  }
  if (!recipe.resultChance.empty() && recipe.resultChance.size() != recipe.resultItems.size()) {
    out.Add(at + ".resultChance",
            "must be empty or parallel to resultItems: " + std::to_string(recipe.resultChance.size()) + " odds for " +
                std::to_string(recipe.resultItems.size()) + " results");
  }
  for (std::size_t k = 0; k < recipe.resultChance.size(); ++k) {
    if (!(recipe.resultChance[k] >= 0)) {
      out.Add(at + ".resultChance[" + std::to_string(k) + "]",
              "odds must not be negative, are " + Place::Number(recipe.resultChance[k]));
    }
  }
  if (recipe.isTheGuide) {
    RequireResults(at, recipe, "is a guide recipe, shown by its first result", out);
    if (recipe.logic == 8 && recipe.mainCards.empty())
      out.Add(at + ".mainCards", "empty, but the guide names its first main card");
  }
}

// Logics that act on the first lock card.
bool UsesFirstLockCard(int logic) {
  switch (logic) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
      return true;
    default:
      return false;
  }
}

// The stacking rule by the placed card's type and the type of the top card it goes on; card 90 is
// the one Material an Enemy (card 92) takes.
bool CanLieOn(int upType, int upId, int downType, int downId) {
  using T = CardType;
  auto is = [](int type, T t) { return type == static_cast<int>(t); };
  if (is(upType, T::Player)) return true;
  if (is(upType, T::Material)) {
    return is(downType, T::Player) || is(downType, T::Material) || is(downType, T::Action) || is(downType, T::Event) ||
           is(downType, T::Consumable) || (is(downType, T::Enemy) && downId == 92 && upId == 90);
  }
  if (is(upType, T::Enemy)) return is(downType, T::Enemy);
  if (is(upType, T::Consumable)) {
    return is(downType, T::Player) || is(downType, T::Material) || is(downType, T::Action) || is(downType, T::Event) ||
           is(downType, T::Consumable) || is(downType, T::Businessman);
  }
  if (is(upType, T::Skill)) return is(downType, T::Skill) || is(downType, T::Player);
  if (is(upType, T::Chest)) return is(downType, T::Chest);
  return false;
}

// The stacking rule for two cards, with every type each can take on the board.
bool CardCanLieOn(const ConfigManager& config, int up, int down) {
  for (int upType : LiveTypes(config, up)) {
    for (int downType : LiveTypes(config, down)) {
      if (CanLieOn(upType, up, downType, down)) return true;
    }
  }
  return false;
}

// A recipe matching the whole stack: its top card on the required cards in some order. Only
// checked when the top card is not itself one of the required ids and the stack is short.
void CheckWholeStack(const std::string& at, const CraftingRecipe& recipe, const ConfigManager& config,
                     const Candidates& top, ViolationList& out) {
  constexpr std::size_t longest = 6;
  std::vector<int> below = recipe.requiredItems;
  if (below.empty() || below.size() > longest) return;
  for (int id : below) {
    if (!ValidCard(config, id)) return;
  }
  for (int x : top.ids) {
    if (std::find(below.begin(), below.end(), x) != below.end()) continue;
    std::sort(below.begin(), below.end());
    bool buildable = false;
    do {
      bool fits = CardCanLieOn(config, x, below.back());
      for (std::size_t k = 1; fits && k < below.size(); ++k) fits = CardCanLieOn(config, below[k], below[k - 1]);
      buildable = fits;
    } while (!buildable && std::next_permutation(below.begin(), below.end()));
    if (!buildable) {
      out.Add(at + ".requiredItems", "no order of these cards under card " + std::to_string(x) +
                                         " can be built by the stacking rule, so the recipe never matches");
    }
  }
}

// A recipe that reads the card right below its top card can only match when the top card may
// lie on that card.
void CheckStacking(const std::string& at, const CraftingRecipe& recipe, const ConfigManager& config,
                   const std::optional<Candidates>& top, ViolationList& out) {
  if (top && recipe.requireType == 0 && recipe.mainCardType == 2) CheckWholeStack(at, recipe, config, *top, out);
  if (!top || (recipe.requireType != 1 && recipe.requireType != 2) || recipe.requiredItems.empty()) return;
  std::vector<std::pair<int, int>> parents;  // (type, id), id -1 for any card of the type
  if (recipe.requireType == 1) {
    for (int id : recipe.requiredItems) {
      if (!ValidCard(config, id)) continue;
      for (int type : LiveTypes(config, id)) parents.emplace_back(type, id);
    }
  } else {
    for (int type : recipe.requiredItems) {
      if (ValidType(type)) parents.emplace_back(type, -1);
    }
  }
  std::vector<std::pair<int, int>> tops;
  if (!top->types.empty()) {
    for (int type : top->types) tops.emplace_back(type, -1);
  } else {
    for (int id : top->ids) tops.emplace_back(config.cards[static_cast<std::size_t>(id)].type, id);
  }
  for (const auto& [upType, upId] : tops) {
    bool any = false;
    const std::vector<int> upTypes = upId >= 0 ? LiveTypes(config, upId) : std::vector<int>{upType};
    for (int type : upTypes) {
      for (const auto& [downType, downId] : parents) any = any || CanLieOn(type, upId, downType, downId);
    }
    if (any) continue;
    const std::string card = upId >= 0 ? "card " + std::to_string(upId) + " (" + TypeText(upType) + ")"
                                       : "a card of " + TypeText(upType);
    out.Add(at + ".requiredItems", "the top card " + card +
                                       " may lie on none of these cards by the stacking rule, so the recipe never matches");
  }
}

void CheckOutcome(std::size_t i, const CraftingRecipe& recipe, const ConfigManager& config, ViolationList& out) {
  const std::string at = Place::Item("recipes", i);
  const int logic = recipe.logic;
  const std::optional<Candidates> top = TopCards(config, recipe, at);
  const std::optional<Candidates> lock = FirstLockCards(config, recipe, at);
  CheckStacking(at, recipe, config, top, out);
  if (UsesFirstLockCard(logic) && !recipe.requiredItems.empty() && !lock) {
    out.Add(at + ".requireType", std::to_string(recipe.requireType) + " matches no lock card, but logic " +
                                     std::to_string(logic) + " acts on its first lock card");
  }
  const std::string lockRole = "logic " + std::to_string(logic) + " acts on its first lock card as ";
  const std::string topRole = "logic " + std::to_string(logic) + " reads its top card as ";
  switch (logic) {
    case 0:
    case 1:
      RequireResults(at, recipe, "draws one of them", out);
      break;
    case 2:
      if (lock) RequireDrops(*lock, config, out);
      break;
    case 3:
      RequireResults(at, recipe, "creates them", out);
      break;
    case 5:
      if (top) RequireType(*top, config, {static_cast<int>(CardType::Material)}, topRole + "equipment (Material)", out);
      if (lock) RequireType(*lock, config, characterTypes, lockRole + "a character", out);
      break;
    case 6:
      if (top) RequireValues(*top, config, "values", 1, topRole + "experience in values[0]", out);
      if (lock) RequireType(*lock, config, characterTypes, lockRole + "a character", out);
      break;
    case 7:
      if (top) {
        RequireValues(*top, config, "values", 1, topRole + "a skill id in values[0]", out);
        RequireFirstValueId(*top, config, config.skills.size(), "skills", topRole + "a skill id in values[0]", out);
      }
      if (lock) RequireType(*lock, config, {static_cast<int>(CardType::Player)}, lockRole + "the main character", out);
      break;
    case 8:
      if (top) RequireType(*top, config, characterTypes, topRole + "a character that transforms", out);
      RequireResults(at, recipe, "transforms into the first", out);
      RequireResultTypes(at, recipe, config, 1, characterTypes, "is the new form, which needs a character", out);
      break;
    case 10:
      if (lock) {
        RequireValues(*lock, config, "values3", 1, lockRole + "a source whose limit is values3[0]", out);
        RequireOddsDrops(*lock, config, out);
      }
      break;
    case 11:
    case 12:
    case 15:
      if (lock) RequireType(*lock, config, characterTypes, lockRole + "a character", out);
      if (logic == 12 && top) RequireValues(*top, config, "values", 1, topRole + "a health change in values[0]", out);
      break;
    case 13:
      if (lock) RequireType(*lock, config, {static_cast<int>(CardType::Field)}, lockRole + "a Field to explore", out);
      break;
    case 14:
      if (lock) RequireType(*lock, config, characterTypes, lockRole + "a character", out);
      if (top) {
        for (int id : top->ids) {
          const Card& card = config.cards[static_cast<std::size_t>(id)];
          if (card.values.size() != 2) {
            out.Add(Place::Field("cards", static_cast<std::size_t>(id), "values"),
                    topRole + "an attribute bonus [amount, PropertyType]: needs 2 values, has " +
                        std::to_string(card.values.size()));
          }
        }
      }
      break;
    case 16:
      if (lock)
        RequireType(*lock, config, {static_cast<int>(CardType::Businessman)}, lockRole + "the shop it pays", out);
      if (top) RequireValues(*top, config, "values", 1, topRole + "money worth values[0]", out);
      break;
    case 17:
      RequireResults(at, recipe, "fights them", out);
      RequireResultTypes(at, recipe, config, recipe.resultItems.size(), {static_cast<int>(CardType::Enemy)},
                         "is an opponent, which needs an Enemy card", out);
      if (lock) {
        RequireValues(*lock, config, "values", 1, lockRole + "the giver of the reward card in values[0]", out);
        RequireFirstValueId(*lock, config, config.cards.size(), "cards",
                            lockRole + "the giver of the reward card in values[0]", out);
      }
      break;
    case 19:
      if (lock) {
        RequireType(*lock, config, {static_cast<int>(CardType::Chest)}, lockRole + "the chest it opens", out);
        RequireChestKind(*lock, config, lockRole + "a chest whose last value is its kind", out);
      }
      break;
    case 20:
      // Every lock card is merged; with the whole stack matched, those are all required ids.
      if (recipe.requireType == 0) {
        RequireType(CardsOfIds(config, recipe.requiredItems, at + ".requiredItems"), config, characterTypes,
                    "logic 20 merges its lock cards as characters", out);
      } else if (lock) {
        RequireType(*lock, config, characterTypes, lockRole + "a character to merge", out);
      }
      RequireResults(at, recipe, "creates the merged characters", out);
      RequireResultTypes(at, recipe, config, recipe.resultItems.size(), {static_cast<int>(CardType::Player)},
                         "takes the merged equipment, which needs a Player card", out);
      break;
    default:
      break;
  }
}

}  // namespace

void RecipeRules::Check(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.recipes.size(); ++i) {
    CheckFields(i, config.recipes[i], config, out);
    CheckOutcome(i, config.recipes[i], config, out);
  }
}

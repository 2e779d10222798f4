#include "tools/content-check/LayoutRules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/CardType.h"
#include "tools/content-check/EnumSizes.h"
#include "tools/content-check/Place.h"
#include "tools/content-check/ValueLayout.h"

namespace {

std::string Index(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

bool IsWhole(float value) { return std::isfinite(value) && std::floor(value) == value; }

// Each slot's value against its role, starting at offset within values.
void CheckSlots(const std::string& where, const std::vector<float>& values, std::size_t offset,
                const std::vector<SlotRole>& layout, const ConfigManager& config, ViolationList& out) {
  for (std::size_t k = 0; k < layout.size() && offset + k < values.size(); ++k) {
    const std::string problem = ValueLayout::CheckSlot(
        layout[k], values[offset + k], static_cast<int>(config.buffs.size()), static_cast<int>(config.cards.size()));
    if (!problem.empty()) {
      out.Add(Index(where, offset + k), problem);
    } else if (layout[k] == SlotRole::Card) {
      const int type = config.cards[static_cast<std::size_t>(values[offset + k])].type;
      if (type != static_cast<int>(CardType::Player) && type != static_cast<int>(CardType::Enemy)) {
        out.Add(Index(where, offset + k), "card " + Place::Number(values[offset + k]) + " is not a character card");
      }
    }
  }
}

// An affix as the rule engine reads it: a known kind with exactly its kind's number of values.
void CheckAffix(const std::string& where, const AffixValue& affix, const ConfigManager& config, ViolationList& out) {
  const std::vector<SlotRole>* layout = ValueLayout::OfAffix(affix.id);
  if (layout == nullptr) {
    out.Add(where + ".id", std::to_string(affix.id) + " is not an affix kind (0 to 24); the rules skip it");
    return;
  }
  if (affix.values.size() != layout->size()) {
    out.Add(where + ".values", "affix kind " + std::to_string(affix.id) + " needs " + std::to_string(layout->size()) +
                                   " values, has " + std::to_string(affix.values.size()) + "; the rules skip it");
    return;
  }
  CheckSlots(where + ".values", affix.values, 0, *layout, config, out);
}

// Growth per level must leave enumeration slots alone, or a level would change their meaning.
void CheckGrowth(const std::string& where, const std::vector<float>& growth, const std::vector<SlotRole>& layout,
                 ViolationList& out) {
  for (std::size_t k = 0; k < growth.size() && k < layout.size(); ++k) {
    if (layout[k] != SlotRole::Value && growth[k] != 0) {
      out.Add(Index(where, k), "must be 0: slot " + std::to_string(k) + " holds " + ValueLayout::Name(layout[k]) +
                                   ", which must not change with the level");
    }
  }
}

void CheckAttributes(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.attributes.size(); ++i) {
    const Attribute& attribute = config.attributes[i];
    for (std::size_t k = 0; k < attribute.growthValues.size(); ++k) {
      const std::string at = Index(Place::Field("attributes", i, "growthValues"), k);
      if (attribute.growthValues[k].id != 0) {
        out.Add(at + ".id", "is " + std::to_string(attribute.growthValues[k].id) +
                                "; only growth of kind 0 (FlatProperty) counts, any other is ignored");
        continue;
      }
      CheckAffix(at, attribute.growthValues[k], config, out);
    }
    if (attribute.skillLvs.size() < attribute.skillIds.size()) {
      out.Add(Place::Field("attributes", i, "skillLvs"),
              "has " + std::to_string(attribute.skillLvs.size()) + " levels for " +
                  std::to_string(attribute.skillIds.size()) +
                  " starting skills; it must be at least as long as skillIds");
    }
    for (std::size_t k = 0; k < attribute.skillLvs.size(); ++k) {
      if (attribute.skillLvs[k] < 0)
        out.Add(Index(Place::Field("attributes", i, "skillLvs"), k), "must not be negative");
    }
  }
}

void CheckFetters(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.fetters.size(); ++i) {
    const Fetter& fetter = config.fetters[i];
    const std::string at = Place::Item("fetters", i);
    if (fetter.maxLv < 1) out.Add(at + ".maxLv", "must be at least 1, or the set bonus never counts");
    if (fetter.startQuantity < 1) out.Add(at + ".startQuantity", "must be at least 1, or the set bonus never counts");
    CheckAffix(at + ".affix", fetter.affix, config, out);
    // A bonus level adds upValues to the affix and gives it upValues' length, so the two must match.
    if (fetter.upValues.size() != fetter.affix.values.size()) {
      out.Add(at + ".upValues", "has " + std::to_string(fetter.upValues.size()) + " values for an affix of " +
                                    std::to_string(fetter.affix.values.size()) +
                                    (fetter.upValues.size() < fetter.affix.values.size()
                                         ? "; it must be at least as long as the affix"
                                         : "; a longer one gives the bonus the wrong length and the rules skip it"));
    }
    if (const std::vector<SlotRole>* layout = ValueLayout::OfAffix(fetter.affix.id)) {
      CheckGrowth(at + ".upValues", fetter.upValues, *layout, out);
    }
  }
}

void CheckPassives(const ConfigManager& config, ViolationList& out) {
  std::array<int, EnumSizes::passiveQuality> good{};
  for (std::size_t i = 0; i < config.passiveSkills.size(); ++i) {
    const PassiveSkill& passive = config.passiveSkills[i];
    for (std::size_t k = 0; k < passive.affixes.size(); ++k) {
      CheckAffix(Index(Place::Field("passiveSkills", i, "affixes"), k), passive.affixes[k], config, out);
    }
    if (passive.isGood && passive.quality >= 0 && passive.quality < EnumSizes::passiveQuality) {
      ++good[static_cast<std::size_t>(passive.quality)];
    }
  }
  // The new-run offer draws four distinct good passives of one drawn quality.
  constexpr int needed = 5;
  for (std::size_t q = 0; q < good.size(); ++q) {
    if (good[q] < needed) {
      out.Add("passiveSkills", "holds " + std::to_string(good[q]) + " good passives of quality " + std::to_string(q) +
                                   "; the new-run offer needs at least " + std::to_string(needed));
    }
  }
}

std::string SlotNames(const std::vector<SlotRole>& layout) {
  std::string names;
  for (SlotRole role : layout) names += (names.empty() ? "" : ", ") + ValueLayout::Name(role);
  return names;
}

void CheckSkills(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.skills.size(); ++i) {
    const Skill& skill = config.skills[i];
    const std::vector<SlotRole>* layout = ValueLayout::OfSkillLogic(skill.logic);
    if (layout == nullptr) continue;  // an unknown logic is a reference fault
    const std::string values = Place::Field("skills", i, "values");
    if (skill.values.size() != layout->size()) {
      out.Add(values, "logic " + std::to_string(skill.logic) + " needs " + std::to_string(layout->size()) +
                          " values (" + SlotNames(*layout) + "), has " + std::to_string(skill.values.size()));
    }
    CheckSlots(values, skill.values, 0, *layout, config, out);
    const std::string upValues = Place::Field("skills", i, "upValues");
    if (skill.upValues.size() < skill.values.size()) {
      out.Add(upValues, "has " + std::to_string(skill.upValues.size()) + " values for " +
                            std::to_string(skill.values.size()) + "; it must be at least as long as values");
    }
    CheckGrowth(upValues, skill.upValues, *layout, out);
  }
}

void CheckMaterial(std::size_t i, const Card& card, const ConfigManager& config, ViolationList& out) {
  const std::string values = Place::Field("cards", i, "values");
  if (card.values.size() < 3) {
    out.Add(values, "Material needs at least 3 values (scaled position, affix kind, the affix's values), has " +
                        std::to_string(card.values.size()));
    return;
  }
  if (card.values2.empty())
    out.Add(Place::Field("cards", i, "values2"), "a Material needs at least one fetter id to roll");
  const float kind = card.values[1];
  const std::vector<SlotRole>* layout = IsWhole(kind) ? ValueLayout::OfAffix(static_cast<int>(kind)) : nullptr;
  if (layout == nullptr) {
    out.Add(values + "[1]", Place::Number(kind) + " is not an affix kind (0 to 24)");
    return;
  }
  if (card.values.size() != layout->size() + 2) {
    out.Add(values, "Material of affix kind " + Place::Number(kind) + " needs " + std::to_string(layout->size() + 2) +
                        " values (scaled position, kind and " + std::to_string(layout->size()) +
                        " affix values), has " + std::to_string(card.values.size()));
    return;
  }
  const float position = card.values[0];
  if (!IsWhole(position) || position < 0 || position >= static_cast<float>(card.values.size())) {
    out.Add(values + "[0]", Place::Number(position) + " is not a position within values (0 to " +
                                std::to_string(card.values.size() - 1) + ")");
  } else if (position >= 2) {
    const SlotRole role = (*layout)[static_cast<std::size_t>(position) - 2];
    if (role != SlotRole::Value) {
      out.Add(values + "[0]", "scales position " + Place::Number(position) + ", which holds " +
                                  ValueLayout::Name(role) + "; quality must scale an amount or rate");
    }
  }
  CheckSlots(values, card.values, 2, *layout, config, out);
}

void CheckCharacter(std::size_t i, const Card& card, ViolationList& out) {
  const std::string values = Place::Field("cards", i, "values");
  if (card.values.size() < 2) {
    out.Add(values,
            "a character needs 2 values (attribute id, starting level), has " + std::to_string(card.values.size()));
  } else if (!IsWhole(card.values[1]) || card.values[1] < 0) {
    out.Add(values + "[1]",
            "the starting level must be a whole number of at least 0, is " + Place::Number(card.values[1]));
  }
  // Loot: values2 are the cards dropped at death, values3 their qualities by position.
  const std::string values3 = Place::Field("cards", i, "values3");
  if (card.values3.size() > card.values2.size()) {
    out.Add(values3, "has " + std::to_string(card.values3.size()) + " qualities for " +
                         std::to_string(card.values2.size()) + " dropped cards; the extra ones are never read");
  }
  for (std::size_t k = 0; k < card.values3.size(); ++k) {
    if (!IsWhole(card.values3[k]) || card.values3[k] < 0 || card.values3[k] >= EnumSizes::cardQuality) {
      out.Add(Index(values3, k), Place::Number(card.values3[k]) + " is not a quality (0 to 5)");
    }
  }
}

void CheckField(std::size_t i, const Card& card, ViolationList& out) {
  // Exploration prizes: ids in values, weights in values2, most wins in values3 (-1 unlimited),
  // counted against the card's own counters, which are as many as values.
  const std::string at = Place::Item("cards", i);
  if (card.values.empty()) out.Add(at + ".values", "a Field needs at least one prize to explore");
  if (card.values2.size() > card.values.size()) {
    out.Add(at + ".values2", "has " + std::to_string(card.values2.size()) + " weights for " +
                                 std::to_string(card.values.size()) + " prizes");
  }
  if (card.values3.size() > card.values.size()) {
    out.Add(at + ".values3", "has " + std::to_string(card.values3.size()) + " limits for " +
                                 std::to_string(card.values.size()) + " prizes; the card keeps one counter per prize");
  }
  for (std::size_t k = 0; k < card.values2.size(); ++k) {
    if (!(card.values2[k] >= 0))
      out.Add(Index(at + ".values2", k), "a weight must not be negative, is " + Place::Number(card.values2[k]));
  }
  for (std::size_t k = 0; k < card.values3.size(); ++k) {
    if (!IsWhole(card.values3[k]) || card.values3[k] < -1) {
      out.Add(Index(at + ".values3", k),
              "a limit is a whole number, -1 for none, is " + Place::Number(card.values3[k]));
    }
  }
}

void CheckShop(std::size_t i, const Card& card, ViolationList& out) {
  // A restock takes four distinct positions of values, two of values3 and one of values2.
  const std::string at = Place::Item("cards", i);
  if (card.values.size() < 4)
    out.Add(at + ".values", "a shop pool needs at least 4 card ids, has " + std::to_string(card.values.size()));
  if (card.values3.size() < 2)
    out.Add(at + ".values3", "a shop pool needs at least 2 card ids, has " + std::to_string(card.values3.size()));
  if (card.values2.empty()) out.Add(at + ".values2", "a shop pool needs at least 1 card id, has 0");
}

void CheckAttributeItem(std::size_t i, const Card& card, const ConfigManager& config, ViolationList& out) {
  const std::string values = Place::Field("cards", i, "values");
  if (card.values.size() != 2) {
    out.Add(values,
            "an attribute item needs 2 values (amount, PropertyType), has " + std::to_string(card.values.size()));
    return;
  }
  CheckSlots(values, card.values, 0, *ValueLayout::OfAffix(0), config, out);
}

void CheckCards(const ConfigManager& config, ViolationList& out) {
  constexpr std::size_t firstAttributeItem = 101;
  constexpr std::size_t lastAttributeItem = 113;
  for (std::size_t i = 0; i < config.cards.size(); ++i) {
    const Card& card = config.cards[i];
    switch (static_cast<CardType>(card.type)) {
      case CardType::Player:
      case CardType::Enemy:
        CheckCharacter(i, card, out);
        break;
      case CardType::Material:
        CheckMaterial(i, card, config, out);
        break;
      case CardType::Field:
        CheckField(i, card, out);
        break;
      case CardType::Businessman:
        CheckShop(i, card, out);
        break;
      default:
        break;
    }
    if (i >= firstAttributeItem && i <= lastAttributeItem) CheckAttributeItem(i, card, config, out);
  }
}

bool IsHtmlColour(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  for (std::size_t k = 1; k < text.size(); ++k) {
    if (!std::isxdigit(static_cast<unsigned char>(text[k]))) return false;
  }
  return true;
}

void CheckScenes(const ConfigManager& config, ViolationList& out) {
  for (std::size_t i = 0; i < config.gameScenes.size(); ++i) {
    const GameScene& scene = config.gameScenes[i];
    const std::string at = Place::Item("gameScenes", i);
    if (!IsHtmlColour(scene.color)) out.Add(at + ".color", "\"" + scene.color + "\" is not a colour \"#RRGGBB\"");
    const std::size_t n = scene.objIds.size();
    if (scene.spawnCounts.size() != n) {
      out.Add(at + ".spawnCounts", "has " + Place::Count(scene.spawnCounts.size(), "entry", "entries") + " for " +
                                       std::to_string(n) + " decorations; it must be parallel to objIds");
    }
    if (scene.staticImgs.size() != n) {
      out.Add(at + ".staticImgs", "has " + Place::Count(scene.staticImgs.size(), "entry", "entries") + " for " +
                                      std::to_string(n) + " decorations; it must be parallel to objIds");
    }
    for (std::size_t k = 0; k < scene.spawnCounts.size(); ++k) {
      if (scene.spawnCounts[k] < 0) out.Add(Index(at + ".spawnCounts", k), "must not be negative");
    }
  }
}

}  // namespace

void LayoutRules::Check(const ConfigManager& config, ViolationList& out) {
  CheckCards(config, out);
  CheckSkills(config, out);
  CheckAttributes(config, out);
  CheckFetters(config, out);
  CheckPassives(config, out);
  CheckScenes(config, out);
}

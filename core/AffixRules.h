#pragma once
// The rule functions that turn a character's affixes into its properties, chances, HP and
// derived stats. An affix counts for a requested type only when its values have exactly the
// length of its kind; sums run in list order in single precision.
//
// A character a battle holds is answered by its live combatant (LiveCombatantRules). For any
// other character (the board, the character screens) the lists are its own affixes (growth,
// buffs, fetters, equipment, passives), gathered anew for every kind a query needs, and
// conditional and scaled terms count zero because they need a live combatant.
#include <functional>
#include <vector>

#include "core/AffixValue.h"

class CharacterData;

class AffixRules {
 public:
  using GetParamDelegate = std::function<float(const AffixValue&)>;
  using ConditionDelegate = std::function<bool(const AffixValue&)>;

  // Property `type` (a PropertyType), raised by the AllAttributes stat; never below 0.
  static int GetProperty(const CharacterData& characterData, int type);
  // Chance `type` (a ChanceType): neither rounded nor clamped, except that Dodge stops at 0.9.
  static float GetChance(const CharacterData& characterData, int type);
  // The share hpRate of the MaxHP property, to the nearest integer with halves to even.
  static int GetHP(const CharacterData& characterData, float hpRate);
  // Stat `type` (a StatGuide) applied to baseV, rounded up; never below 0.
  static int GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type);
  // getParam summed over the affixes for which condition holds, from 0, in list order.
  static float GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                             const ConditionDelegate& condition);
};

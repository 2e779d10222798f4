#pragma once
// While a battle holds a character, the rule functions read its live combatant: the
// combatant's affix cache, conditional and scaled terms included. Battles sit above the data
// layer, so the battle layer installs its look-up here. Without one, or for a character no
// battle holds, every answer is empty and AffixRules sums the character's own affixes.
//
// An answer is computed from the combatant alone: it must not ask AffixRules about the same
// character again, which would come back here.
#include <optional>

class CharacterData;

class LiveCombatantRules {
 public:
  static inline const LiveCombatantRules* installed = nullptr;

  virtual ~LiveCombatantRules() = default;
  virtual std::optional<int> GetProperty(const CharacterData& characterData, int type) const = 0;
  virtual std::optional<float> GetChance(const CharacterData& characterData, int type) const = 0;
  virtual std::optional<int> GetGameStatWithAffix(const CharacterData& characterData, int baseV,
                                                  int type) const = 0;
};

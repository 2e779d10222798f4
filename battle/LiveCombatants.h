#pragma once
// The rule functions' look-up of a character's live combatant over the board's running battles.
// The first battle to start installs it; it answers nothing while no battle holds the character.
#include <optional>

#include "core/LiveCombatantRules.h"

class ActorController;

class LiveCombatants : public LiveCombatantRules {
 public:
  // Installs the look-up unless one is installed already.
  static void Install();

  std::optional<int> GetProperty(const CharacterData& characterData, int type) const override;
  std::optional<float> GetChance(const CharacterData& characterData, int type) const override;
  std::optional<int> GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type) const override;

 private:
  static const ActorController* Find(const CharacterData& characterData);
};

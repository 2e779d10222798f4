/*
 * Finds a character's combatant on the board by guid and forwards the question to it. An empty
 * optional says that there is no such combatant, which callers can tell apart from a live value of
 * 0.
 */
#include "battle/LiveCombatants.h"

#include "battle/ActorController.h"
#include "battle/BattleBoard.h"
#include "core/CharacterData.h"

void LiveCombatants::Install() {
  // Static, so the installed pointer stays valid after this call returns. An installed look-up is
  // never replaced, which makes repeated calls harmless.
  static const LiveCombatants look;
  if (LiveCombatantRules::installed == nullptr) LiveCombatantRules::installed = &look;
}

const ActorController* LiveCombatants::Find(const CharacterData& characterData) {
  return BattleBoard::instance != nullptr ? BattleBoard::instance->GetActorByGuid(characterData.guid) : nullptr;
}

std::optional<int> LiveCombatants::GetProperty(const CharacterData& characterData, int type) const {
  if (const ActorController* live = Find(characterData)) return live->GetProperty(type);
  return std::nullopt;
}

std::optional<float> LiveCombatants::GetChance(const CharacterData& characterData, int type) const {
  if (const ActorController* live = Find(characterData)) return live->GetChance(type);
  return std::nullopt;
}

std::optional<int> LiveCombatants::GetGameStatWithAffix(const CharacterData& characterData, int baseV,
                                                        int type) const {
  if (const ActorController* live = Find(characterData)) return live->GetGameStatWithAffix(baseV, type);
  return std::nullopt;
}

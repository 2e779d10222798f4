#pragma once
// The combatant. Its static rule functions are the entry points battles and screens call; the
// rules themselves read only a character's data and live in AffixRules, which the data layer
// (CharacterData.CalHP) uses too.
#include <vector>

#include "core/AffixRules.h"
#include "core/AffixValue.h"

class CharacterData;

class ActorController {
 public:
  using GetParamDelegate = AffixRules::GetParamDelegate;
  using ConditionDelegate = AffixRules::ConditionDelegate;

  static int GetProperty(const CharacterData& characterData, int type);
  static float GetChance(const CharacterData& characterData, int type);
  static int GetHP(const CharacterData& characterData, float hpRate);
  static int GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type);
  static float GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                             const ConditionDelegate& condition);
};

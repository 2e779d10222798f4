#include "battle/ActorController.h"

int ActorController::GetProperty(const CharacterData& characterData, int type) {
  return AffixRules::GetProperty(characterData, type);
}

float ActorController::GetChance(const CharacterData& characterData, int type) {
  return AffixRules::GetChance(characterData, type);
}

int ActorController::GetHP(const CharacterData& characterData, float hpRate) {
  return AffixRules::GetHP(characterData, hpRate);
}

int ActorController::GetGameStatWithAffix(const CharacterData& characterData, int baseV, int type) {
  return AffixRules::GetGameStatWithAffix(characterData, baseV, type);
}

float ActorController::GetAffixValue(const std::vector<AffixValue>& values, const GetParamDelegate& getParam,
                                     const ConditionDelegate& condition) {
  return AffixRules::GetAffixValue(values, getParam, condition);
}

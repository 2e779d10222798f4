#pragma once
#include <vector>

#include "core/AffixValue.h"
#include "platform/storage/Json.h"

// A character's growth, passives and starting skills; `skillLvs[i]` is the level of `skillIds[i]`.
class Attribute {
 public:
  int id = 0;
  std::vector<AffixValue> growthValues;
  std::vector<int> passiveSkills;
  std::vector<int> skillIds;
  std::vector<int> skillLvs;
  int lv = 0;

  WF_JSON_RECORD(Attribute, id, growthValues, passiveSkills, skillIds, skillLvs, lv)
};

#pragma once
#include <vector>

#include "platform/storage/Json.h"

// An active skill; `upValues` are added to `values` once per level up to `maxLv`.
class Skill {
 public:
  int id = 0;
  int cardId = 0;
  int targetType = 0;
  int costTime = 0;
  int logic = 0;
  std::vector<float> values;
  std::vector<float> upValues;
  int maxLv = 0;
  int vfx = 0;
  int priorityValue = 0;
  int type = 0;

  // The effective values at level lv: values[i] + upValues[i] * min(lv, maxLv). The level is
  // capped at maxLv, not raised; a missing upValue counts 0.
  std::vector<float> ConvertRealValues(int lv) const;

  WF_JSON_RECORD(Skill, id, cardId, targetType, costTime, logic, values, upValues, maxLv, vfx, priorityValue, type)
};

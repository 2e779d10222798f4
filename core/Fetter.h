#pragma once
#include <vector>

#include "core/AffixValue.h"
#include "platform/storage/Json.h"

// A set bonus: every `startQuantity` pieces raise its level by one, up to `maxLv`.
class Fetter {
 public:
  int id = 0;
  int maxLv = 0;
  int startQuantity = 0;
  AffixValue affix;
  std::vector<float> upValues;

  WF_JSON_RECORD(Fetter, id, maxLv, startQuantity, affix, upValues)
};

#pragma once
#include <vector>

#include "platform/storage/Json.h"

// A step of the quest chain, addressed by its position (it has no id field).
class Quest {
 public:
  int type = 0;
  std::vector<int> values;
  std::vector<int> rewards;

  WF_JSON_RECORD(Quest, type, values, rewards)
};

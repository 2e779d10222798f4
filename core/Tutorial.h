/*
 * Plain data record whose fields are listed for the JSON layer.
 */
#pragma once
#include <vector>

#include "platform/storage/Json.h"

class Tutorial {
 public:
  int id = 0;
  int type = 0;
  int chat = 0;
  std::vector<int> values;

  WF_JSON_RECORD(Tutorial, id, type, chat, values)
};

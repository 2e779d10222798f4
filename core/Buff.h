/*
 * Plain data of one buff, converted to and from JSON and without behaviour of its own.
 */
#pragma once
#include <vector>

#include "platform/storage/Json.h"

class Buff {
 public:
  int id = 0;
  bool isDebuff = false;
  bool isAttribute = false;
  int duration = 0;
  bool perRoundReduction = false;
  std::vector<int> autoSynthesize;

  WF_JSON_RECORD(Buff, id, isDebuff, isAttribute, duration, perRoundReduction, autoSynthesize)
};

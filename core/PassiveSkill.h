/*
 * A passive skill as stored in JSON; it owns its affixes by value.
 */
#pragma once
#include <vector>

#include "core/AffixValue.h"
#include "platform/storage/Json.h"

class PassiveSkill {
 public:
  int id = 0;
  int quality = 0;
  bool isGood = false;
  std::vector<AffixValue> affixes;

  WF_JSON_RECORD(PassiveSkill, id, quality, isGood, affixes)
};

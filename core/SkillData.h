#pragma once
// A skill a character holds.
#include "platform/storage/Json.h"

class SkillData {
 public:
  int id = 0;
  int lv = 0;
  float exp = 0;
  bool enable = true;

  SkillData() = default;
  SkillData(int _id, int _lv) : id(_id), lv(_lv) {}

  // The skill experience that leaves `level`, shown by the skill rows.
  static float GetExpOfUpgradeWithLevel(int level) { return static_cast<float>(level) * 20 + 30; }

  WF_JSON_RECORD(SkillData, id, lv, exp, enable)
};

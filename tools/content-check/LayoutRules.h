#pragma once
// Value arrays of the lengths and layouts the rules read: affixes by kind, equipment cards,
// skills by logic, starting skills and their levels, set bonuses and their growth, shop pools,
// exploration prizes, chest kinds, attribute items, scene decorations and the passive offer.
#include "core/ConfigManager.h"
#include "tools/content-check/ViolationList.h"

class LayoutRules {
 public:
  static void Check(const ConfigManager& config, ViolationList& out);
};

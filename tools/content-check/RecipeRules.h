#pragma once
// Crafting recipes against the outcome their logic runs: the cards a recipe matches (its top
// card and its first lock card) must be of the kind and carry the values that outcome reads,
// and its results and odds must be usable.
#include "core/ConfigManager.h"
#include "tools/content-check/ViolationList.h"

class RecipeRules {
 public:
  static void Check(const ConfigManager& config, ViolationList& out);
};

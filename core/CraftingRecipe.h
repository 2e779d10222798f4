#pragma once
#include <vector>

#include "platform/storage/Json.h"

// A crafting recipe; the first of `resultItems` names the recipe when it is unlocked.
class CraftingRecipe {
 public:
  int id = 0;
  int mainCardType = 0;
  std::vector<int> mainCards;
  int logic = 0;
  float costTime = 0;
  int requireType = 0;
  std::vector<int> requiredItems;
  std::vector<int> resultItems;
  std::vector<float> resultChance;
  bool isTheGuide = false;

  WF_JSON_RECORD(CraftingRecipe, id, mainCardType, mainCards, logic, costTime, requireType, requiredItems,
                 resultItems, resultChance, isTheGuide)
};

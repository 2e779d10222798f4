#pragma once
#include <string>

#include "platform/storage/Json.h"

struct RewardData {
  // A RewardType; other values grant nothing.
  int rewardType = 0;
  std::string itemId;
  // Gems, for a Gem reward.
  int amount = 0;
  WF_JSON_RECORD(RewardData, rewardType, itemId, amount)
};

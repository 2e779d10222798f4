#pragma once
// The server's judgement of a reward code: the reward, or the message shown when refused.
#include <string>

#include "online/RewardData.h"
#include "platform/storage/Json.h"

struct RewardResult {
  bool success = false;
  std::string message;
  RewardData data;
  WF_JSON_RECORD(RewardResult, success, message, data)
};

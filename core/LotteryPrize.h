#pragma once
#include <string>

// One prize of a LotterySystem: a weight and the draws left (-1 = unlimited).
class LotteryPrize {
 public:
  int prizeId = 0;
  int probability = 0;
  int remainingCount = -1;
  std::string prizeName;

  LotteryPrize() = default;
  LotteryPrize(int id, int weight, int remaining) : prizeId(id), probability(weight), remainingCount(remaining) {}
};

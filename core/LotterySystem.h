#pragma once
// Weighted prizes with limited counts, made for one draw. The counts it lowers are its own
// copies: the caller records a win in its card's counters.
#include <vector>

#include "core/LotteryPrize.h"

class SeedRandom;

class LotterySystem {
 public:
  std::vector<LotteryPrize> prizeConfigs;
  int _totalProbability = 0;
  // The run's generator, or null for the platform's unseeded one.
  SeedRandom* seed = nullptr;

  // Ids are truncated; odds become weights out of 10000 (equal shares when an id has no odds)
  // and triple for ids in `special`; a prize's count is maximum - currAmounts unless its
  // maximum is missing or -1.
  LotterySystem(const std::vector<float>& pids, const std::vector<float>& probabilitys,
                const std::vector<float>& maximum, const std::vector<float>& currAmounts,
                const std::vector<int>& special, SeedRandom* _seed);

  void ValidateConfigs();
  // The id won, or -1 when no prize can be drawn.
  int DrawPrize();
};

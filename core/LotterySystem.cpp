/*
 * Runs a weighted draw among prizes whose counts may be limited. The constructor merges the
 * parallel lists, matched by position, into prizeConfigs and has ValidateConfigs check the result;
 * DrawPrize then picks among the prizes that still have draws left. Problems are reported to the
 * log and the player instead of being thrown.
 */
#include "core/LotterySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Numbers.h"
#include "core/ScreenHooks.h"
#include "core/SeedRandom.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

// The lottery's problems reach the player as toasts and the log as warnings.
void Report(const std::string& message) {
  wf::Log::Warning(message);
  ScreenHooks::CallRemind(message);
}

// Weights are summed in 64 bits; clamping holds an oversized total at the int limit instead of
// letting it wrap.
int SaturatedInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The text must contain "{0}"; without it, replace would throw std::out_of_range.
std::string WithPrizeId(std::string text, int prizeId) {
  text.replace(text.find("{0}"), 3, std::to_string(prizeId));
  return text;
}

}  // namespace

LotterySystem::LotterySystem(const std::vector<float>& pids, const std::vector<float>& probabilitys,
                             const std::vector<float>& maximum, const std::vector<float>& currAmounts,
                             const std::vector<int>& special, SeedRandom* _seed) {
  for (std::size_t i = 0; i < pids.size(); ++i) {
    const int prizeId = TruncToInt(pids[i]);
    // Odds of 0.25 give weight 2500; three ids without odds get 3333 each.
    std::int64_t weight = i < probabilitys.size()
                              ? RoundHalfEvenToInt(probabilitys[i] * 10000.0f)
                              : RoundHalfEvenToInt(10000.0f / static_cast<float>(pids.size()));
    // Tripled in 64 bits, because a weight already saturated at the int maximum would overflow an
    // int.
    if (std::find(special.begin(), special.end(), prizeId) != special.end()) weight *= 3;
    int remaining = -1;
    if (i < maximum.size() && maximum[i] != -1) {
      // A counter list shorter than the maxima counts the missing amounts as none won yet.
      const float won = i < currAmounts.size() ? currAmounts[i] : 0.0f;
      remaining = TruncToInt(maximum[i] - won);
    }
    prizeConfigs.emplace_back(prizeId, SaturatedInt(weight), remaining);
  }
  seed = _seed;
  ValidateConfigs();
}

void LotterySystem::ValidateConfigs() {
  std::int64_t total = 0;
  for (const LotteryPrize& prize : prizeConfigs) total += prize.probability;
  // This total includes exhausted prizes, so DrawPrize sums the available ones itself.
  _totalProbability = SaturatedInt(total);
  for (const LotteryPrize& prize : prizeConfigs) {
    if (prize.probability < 0) Report(WithPrizeId("奖品ID:{0} 概率不能为负数", prize.prizeId));
    if (prize.remainingCount < -1) Report(WithPrizeId("奖品ID:{0} 数量不能小于-1", prize.prizeId));
  }
}

int LotterySystem::DrawPrize() {
  std::vector<LotteryPrize*> available;
  std::int64_t total = 0;
  for (LotteryPrize& prize : prizeConfigs) {
    if (prize.remainingCount == -1 || prize.remainingCount > 0) {
      // Pointers rather than copies, so that the winner's count is lowered in prizeConfigs itself.
      available.push_back(&prize);
      total += prize.probability;
    }
  }
  if (available.empty()) {
    Report("无可用奖品");
    return -1;
  }
  if (total <= 0) {
    Report("可用奖品概率总和必须大于0");
    return -1;
  }
  const int bound = SaturatedInt(total);
  const int r = seed != nullptr ? seed->Range(0, bound) : wf::Random::Range(0, bound);
  std::int64_t running = 0;
  for (LotteryPrize* prize : available) {
    running += prize->probability;
    // With weights 2500, 5000 and 2500, a draw of 2499 wins the first prize and 2500 the second.
    // The strict comparison means a prize of weight 0 cannot win.
    if (r < running) {
      if (prize->remainingCount != -1) --prize->remainingCount;
      return prize->prizeId;
    }
  }
  return -1;
}

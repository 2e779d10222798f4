/*
 * Stocks a shop from the three value pools of its card, with quality odds that depend on the day.
 * The constructor and both restock methods end in Refresh, which rebuilds goods from nothing.
 * MoneyRefresh raises the debt first, while EveryDayRefresh resets the count that sets the next
 * paid restock's cost.
 */
#include "core/BusinessData.h"

#include <algorithm>
#include <cmath>

#include "core/CardIds.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SeedRandom.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

// The shifts add up to 0, so they move odds between qualities without changing the total before
// clamping.
constexpr float kQualityShift[4] = {-0.5f, 0.3f, 0.15f, 0.05f};

// A uniformly chosen position of the pool, or -1 when it is empty. A short pool is a content
// error: the missing offers are left out rather than failing the whole restock.
int PickPosition(const std::vector<float>& pool, int shopId) {
  if (pool.empty()) {
    wf::Log::Error("Shop card " + std::to_string(shopId) + " has too few goods in its pools");
    return -1;
  }
  // Used as an index, so the integer Range must leave out its upper end. This draw does not come
  // from the run's seed, so the seed alone does not fix a shop's stock.
  return wf::Random::Range(0, static_cast<int>(pool.size()));
}

}  // namespace

BusinessData::BusinessData(int cid, int day, SeedRandom* seed) : CardData(cid) {
  Refresh(day, seed);
}

void BusinessData::Refresh(int day, SeedRandom* seed) {
  goods.clear();
  const Card& card = GameManager::Config().cards.at(static_cast<std::size_t>(id));
  // On day 10 half the shift applies, giving 0.65, 0.25, 0.075 and 0.025.
  const std::vector<float> odds = GetDynamicQualityProb(day, {0.9f, 0.1f, 0.0f, 0.0f});

  // Positions, not ids, leave the working pool, so a pool listing an id twice may offer it twice.
  std::vector<float> pool = card.values;
  for (int i = 0; i < 4; ++i) {
    const int position = PickPosition(pool, id);
    // The pool only shrinks, so once it is empty no later turn could succeed; stopping also logs
    // the error just once.
    if (position < 0) break;
    const int q = GameManager::GetRandomQuality(odds, seed);
    const int cardId = TruncToInt(pool[static_cast<std::size_t>(position)]);
    pool.erase(pool.begin() + position);
    // Qualities 0 to 3 cost 2, 4, 8 and 16.
    goods.emplace_back(cardId, 1, q, static_cast<int>(std::ceil(2.0f * std::pow(2.0f, static_cast<float>(q)))));
  }

  pool = card.values3;
  for (int i = 0; i < 2; ++i) {
    const int position = PickPosition(pool, id);
    if (position < 0) break;
    const int cardId = TruncToInt(pool[static_cast<std::size_t>(position)]);
    pool.erase(pool.begin() + position);
    goods.emplace_back(cardId, 1, 2, 7);
  }

  const int position = PickPosition(card.values2, id);
  if (position >= 0) goods.emplace_back(TruncToInt(card.values2[static_cast<std::size_t>(position)]), 1, 3, 4);

  goods.emplace_back(CardIds::SmallPotion, 99, 0, 2);
}

void BusinessData::MoneyRefresh(int day, SeedRandom* seed) {
  // Charged before the count rises: three paid restocks in a day add 1, 2 and 3, so 6 in all.
  debt += refreshCount + 1;
  refreshCount += 1;
  Refresh(day, seed);
}

void BusinessData::EveryDayRefresh(int day, SeedRandom* seed) {
  // Only the count starts over; debt already owed stays.
  refreshCount = 0;
  Refresh(day, seed);
}

std::vector<float> BusinessData::GetDynamicQualityProb(int currentProgress, const std::vector<float>& baseQualityProb) {
  const float t = std::min(static_cast<float>(currentProgress) / 20.0f, 1.0f);
  std::vector<float> odds(baseQualityProb.size());
  for (std::size_t i = 0; i < odds.size(); ++i) {
    const float shift = i < 4 ? kQualityShift[i] : 0.0f;
    // The floor of 0.01 gives even the best quality a small chance on day 0, where the odds then
    // add up to 1.02 and need normalizing.
    odds[i] = std::clamp(baseQualityProb[i] + t * shift, 0.01f, 0.9f);
  }
  return NormalizeProbability(odds, baseQualityProb);
}

std::vector<float> BusinessData::NormalizeProbability(const std::vector<float>& probArray,
                                                      const std::vector<float>& baseQualityProb) {
  float sum = 0;
  for (float p : probArray) sum += p;
  // Written as a negation so that a NaN sum also falls back to the base odds.
  if (!(sum > 0)) {
    wf::Log::Error("概率总和为0，返回初始概率！");
    return baseQualityProb;
  }
  std::vector<float> result(probArray.size());
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = probArray[i] / sum;
  return result;
}

#pragma once
// A shop card: its stock, the offer being paid for, and the debt of paid restocks.
//
// Restocks draw the qualities of their first four offers from the run's seeded generator, so
// the caller passes the board's current day and its generator; a null generator draws those
// qualities from the platform's unseeded one (the new run's first stock, made before the
// run's generator exists).
#include <vector>

#include "core/CardData.h"
#include "core/CardGoods.h"
#include "platform/storage/Json.h"

class SeedRandom;

class BusinessData : public CardData {
 public:
  int currIdx = 0;
  int refreshCount = 0;
  std::vector<CardGoods> goods;
  int payMoney = 0;
  int debt = 0;

  BusinessData() = default;
  BusinessData(int cid, int day, SeedRandom* seed);

  void Refresh(int day, SeedRandom* seed);
  // A paid restock: each one of a day costs one more than the last.
  void MoneyRefresh(int day, SeedRandom* seed);
  void EveryDayRefresh(int day, SeedRandom* seed);

  // The odds of qualities 0 to 3 on a day: the base shifts toward better qualities until day 20.
  static std::vector<float> GetDynamicQualityProb(int currentProgress, const std::vector<float>& baseQualityProb);
  static std::vector<float> NormalizeProbability(const std::vector<float>& probArray,
                                                 const std::vector<float>& baseQualityProb);

  WF_JSON_RECORD_DERIVED(BusinessData, CardData, currIdx, refreshCount, goods, payMoney, debt)
};

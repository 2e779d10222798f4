/*
 * Builds equipment from a card: the quality scales one entry of the bonus and sets the number of
 * fetter slots, which are then filled by seeded draws. The slots must be sized before the roll,
 * because rolling only overwrites existing ones.
 */
#include "core/EquipmentData.h"

#include <algorithm>
#include <cmath>

#include "core/CardType.h"
#include "core/GameManager.h"
#include "core/Numbers.h"
#include "core/SeedRandom.h"
#include "platform/services/Log.h"

EquipmentData::EquipmentData(int item, int qua, bool eb, SeedRandom& seed) : itemId(item) {
  const Card& card = GameManager::Config().cards.at(static_cast<std::size_t>(item));
  // This branch draws nothing from the seed, so inert items leave the run's sequence untouched.
  if (card.type != static_cast<int>(CardType::Material)) {
    affixValue = AffixValue(0, {-1, 0});
    return;
  }
  quality = qua;
  enable = eb;
  affixValue = ConvertRealValues(card.values, qua);
  fetterIds.assign(static_cast<std::size_t>(std::max(qua + 1, 0)), 0);
  RerollFetters(seed);
}

AffixValue EquipmentData::ConvertRealValues(const std::vector<float>& values, int quality) {
  if (values.size() < 2) return AffixValue(0, {});
  AffixValue affix(TruncToInt(values[1]), std::vector<float>(values.begin() + 2, values.end()));
  // The factor is 0.75 doubled per quality step, then rounded: qualities 0 to 3 give 1, 2, 3 and
  // 6.
  const float multiplier = RoundHalfEven(std::ldexp(0.75f, quality));
  const int scaled = TruncToInt(values[0]);
  // The position counts the two leading entries, hence the minus 2; one outside the arguments
  // leaves the bonus unscaled.
  if (scaled >= 2 && static_cast<std::size_t>(scaled) < values.size()) {
    float& entry = affix.values[static_cast<std::size_t>(scaled - 2)];
    // Flat amounts stay whole numbers; rates below 1 are scaled as they are.
    const bool flat = std::fabs(entry) >= 1;
    entry *= multiplier;
    if (flat) entry = RoundHalfEven(entry);
  }
  return affix;
}

void EquipmentData::RerollFetters(SeedRandom& seed) {
  const Card& card = GameManager::Config().cards.at(static_cast<std::size_t>(itemId));
  if (card.values2.empty()) {
    wf::Log::Error("Equipment card " + std::to_string(itemId) + " has no fetter ids to roll");
    return;
  }
  for (int& fetterId : fetterIds) {
    const int position = seed.Range(0, static_cast<int>(card.values2.size()));
    fetterId = TruncToInt(card.values2[static_cast<std::size_t>(position)]);
  }
}

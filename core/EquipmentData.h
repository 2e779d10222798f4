#pragma once
// An equipment item a character carries. Making one rolls its set-bonus (fetter) ids with the
// run's seeded generator, one counted draw per slot, so the caller passes that generator.
#include <vector>

#include "core/AffixValue.h"
#include "platform/storage/Json.h"

class SeedRandom;

class EquipmentData {
 public:
  int itemId = 0;
  AffixValue affixValue;
  int quality = 0;
  // One fetter id per slot; quality + 1 slots.
  std::vector<int> fetterIds;
  bool enable = false;

  EquipmentData() = default;
  // Only a Material card makes real equipment; any other card gives an inert item of quality 0
  // with no slots. Throws std::out_of_range for an unknown card id.
  EquipmentData(int item, int qua, bool eb, SeedRandom& seed);

  // The bonus of a Material card's values at a quality: values[0] is the position (in values)
  // of the entry the quality scales, values[1] the affix kind, values[2..] its arguments.
  static AffixValue ConvertRealValues(const std::vector<float>& values, int quality);

  void RerollFetters(SeedRandom& seed);

  WF_JSON_RECORD(EquipmentData, itemId, affixValue, quality, fetterIds, enable)
};

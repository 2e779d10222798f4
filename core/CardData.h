#pragma once
// The saved state of one card on the board. Shops and characters extend it; the saved run
// writes these fields first for every kind.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/storage/Json.h"

class CardData {
 public:
  int id = 0;
  std::int64_t guid = 0;
  int type = 0;
  std::array<float, 2> pos{0, 0};
  // 0 at creation; the board writes -1 for cards that stand alone when it saves.
  std::int64_t fatherGuid = 0;
  // Counters whose meaning depends on the kind: as long as the configured values of a Field
  // card, 8 for every other kind.
  std::vector<float> values;
  float lifetime = 0;
  int quality = 0;

  CardData() = default;
  // Needs the loaded configuration; throws std::out_of_range for an unknown card id.
  explicit CardData(int cid);
  virtual ~CardData() = default;
  CardData(const CardData&) = default;
  CardData& operator=(const CardData&) = default;
  CardData(CardData&&) = default;
  CardData& operator=(CardData&&) = default;

  WF_JSON_RECORD(CardData, id, guid, type, pos, fatherGuid, values, lifetime, quality)
};

#pragma once
#include <vector>

#include "platform/storage/Json.h"

// A kind of card. What `values`, `values2` and `values3` hold depends on `type` (a CardType).
class Card {
 public:
  int id = 0;
  int type = 0;
  int description = 0;
  float lifetime = 0;
  std::vector<float> values;
  std::vector<float> values2;
  std::vector<float> values3;
  bool precious = false;

  // An attribute item's values [value, PropertyType] at a quality: the value times quality + 1.
  // Any other length gives [0, 0], a bonus of nothing.
  static std::vector<float> ConvertRealAttribute(const std::vector<float>& attri, int qua);

  WF_JSON_RECORD(Card, id, type, description, lifetime, values, values2, values3, precious)
};

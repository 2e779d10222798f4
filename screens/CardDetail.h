#pragma once
// The card detail screen. For now it carries the one rule the board shares with it: the
// bonus of an item that grants a permanent attribute.
#include <vector>

class CardDetail {
 public:
  // An attribute item's values [value, PropertyType] at a quality: the value times quality + 1.
  // Any other length gives [0, 0], a bonus of nothing.
  static std::vector<float> ConvertRealAttribute(const std::vector<float>& attri, int qua);
};

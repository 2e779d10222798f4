#pragma once
// How violations name their place ("cards[17].values") and the numbers they quote.
#include <cmath>
#include <cstdio>
#include <string>

class Place {
 public:
  static std::string Item(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
  }
  static std::string Field(const std::string& list, std::size_t index, const std::string& field) {
    return Item(list, index) + "." + field;
  }
  // "1 entry", "3 entries".
  static std::string Count(std::size_t n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  }
  // A number as content authors write it: 3, 2.5, 0.05.
  static std::string Number(double value) {
    if (std::isnan(value)) return "NaN";
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
  }
};

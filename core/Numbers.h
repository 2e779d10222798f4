#pragma once
// Conversions of configuration and battle floats to integers. Content is data and may hold any
// number, so every conversion saturates instead of invoking undefined behaviour; NaN gives 0.
#include <cmath>
#include <cstdint>
#include <limits>

// Truncation toward zero, as a cast in the rules: 2.9 -> 2, -0.5 -> 0.
inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Nearest integer with halves to even: 2.5 -> 2, 3.5 -> 4.
inline int RoundHalfEvenToInt(double value) {
  return TruncToInt(std::nearbyint(value));
}

// Nearest integral value with halves to even, kept as a float.
inline float RoundHalfEven(float value) {
  return std::nearbyint(value);
}

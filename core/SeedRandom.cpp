#include "core/SeedRandom.h"

#include <cmath>

#include "core/Numbers.h"

SeedRandom::SeedRandom(std::int64_t num) : seed(num) {}

SeedRandom::SeedRandom(std::int64_t num, int times) : count(times), seed(num) {
  for (int i = 0; i < times; ++i) Rand();
}

float SeedRandom::Rand() {
  // A seed taken from the clock (about 6.4e17) overflows on the first step; the product must
  // wrap as two's complement, which signed arithmetic does not promise, hence the unsigned detour.
  const auto t = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 9301u + 49297u);
  seed = t % 233280;
  if (seed < 0) seed += 233280;
  const double fraction = static_cast<double>(seed) / 233280.0;
  return static_cast<float>(std::nearbyint(fraction * 1e8) / 1e8);
}

int SeedRandom::Range(int minNum, int maxNum) {
  ++count;
  const auto span = static_cast<float>(static_cast<std::int64_t>(maxNum) - minNum);
  return minNum + TruncToInt(std::floor(Rand() * span));
}

int SeedRandom::Range(int maxNum) {
  ++count;
  return TruncToInt(std::floor(Rand() * static_cast<float>(maxNum)));
}

float SeedRandom::Range(float maxNum) {
  ++count;
  return Rand() * maxNum;
}

bool SeedRandom::TrueOrFalse(float chance) {
  ++count;
  return Rand() < chance;
}

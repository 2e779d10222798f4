#include "core/SeedRandom.h"

#include <cmath>

#include "core/Numbers.h"

SeedRandom::SeedRandom(std::int64_t num) : seed(num) {}

namespace {

constexpr std::int64_t kModulus = 233280;
constexpr std::int64_t kMultiplier = 9301;
constexpr std::int64_t kIncrement = 49297;

}  // namespace

SeedRandom::SeedRandom(std::int64_t num, int times) : count(times), seed(num) {
  if (times <= 0) return;
  // Only the first step can wrap; every later state lies below the modulus, where a step is the
  // affine map x -> (9301 x + 49297) mod 233280 without overflow. The remaining steps are that
  // map raised to a power by squaring, so a run resumes in a few dozen products however many
  // draws it made, with exactly the state a replay would reach.
  Rand();
  std::int64_t a = 1;
  std::int64_t c = 0;
  std::int64_t stepA = kMultiplier;
  std::int64_t stepC = kIncrement;
  for (unsigned left = static_cast<unsigned>(times) - 1; left != 0; left >>= 1) {
    if ((left & 1u) != 0) {
      a = stepA * a % kModulus;
      c = (stepA * c + stepC) % kModulus;
    }
    stepC = (stepA * stepC + stepC) % kModulus;
    stepA = stepA * stepA % kModulus;
  }
  seed = (a * seed + c) % kModulus;
}

float SeedRandom::Rand() {
  // A seed taken from the clock (about 6.4e17) overflows on the first step; the product must
  // wrap as two's complement, which signed arithmetic does not promise, hence the unsigned detour.
  const auto t = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * kMultiplier + kIncrement);
  seed = t % kModulus;
  if (seed < 0) seed += kModulus;
  const double fraction = static_cast<double>(seed) / static_cast<double>(kModulus);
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

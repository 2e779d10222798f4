#pragma once
// The run's seeded generator. It keeps no history: a saved run stores the seed it started from
// and `count`, and SeedRandom(seed, count) resumes the state after that many steps, so every
// operation that draws must count exactly one Rand() and nothing else may call Rand().
#include <cstdint>

class SeedRandom {
 public:
  int count = 0;

  explicit SeedRandom(std::int64_t num);
  SeedRandom(std::int64_t num, int times);

  // Advances the state and returns the new fraction in [0, 1). Does not count.
  float Rand();

  // In [minNum, maxNum).
  int Range(int minNum, int maxNum);
  // In [0, maxNum).
  int Range(int maxNum);
  float Range(float maxNum);
  bool TrueOrFalse(float chance);

 private:
  std::int64_t seed;
};

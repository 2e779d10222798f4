#pragma once
// Where a new run's seed comes from. A player's runs take theirs from the clock. A session started
// with a fixed seed (to replay an input script) seeds the platform generator with it and draws
// each new run's seed from that generator, so the same script plays the same runs: the board's
// spawn points, waves and loot, the battles and the run's own generator all follow from it.
#include <cstdint>

class RunSeed {
 public:
  static void Fix(std::uint32_t seed);
  // Back to the clock; the platform generator keeps its state.
  static void Release();
  static std::int64_t Next();
};

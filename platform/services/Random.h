#pragma once
// The engine-wide unseeded generator (one std::mt19937 for the whole game, main thread only).
// At start it is seeded from std::random_device; tests call Seed for a repeatable sequence.
#include <cstdint>
#include <random>

namespace wf {

class Random {
 public:
  // Uniform in [a, b); a >= b returns a.
  static int Range(int a, int b);
  // Uniform in [a, b] with both ends included; a > b draws in [b, a].
  static float Range(float a, float b);
  // Uniform in [0, 1] with both ends included.
  static float Value();

  static void Seed(std::uint32_t seed);

  // For standard algorithms that take a generator (std::shuffle).
  static std::mt19937& Generator();
};

}  // namespace wf

#include "platform/services/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wf {
namespace {

std::mt19937 MakeUnseeded() {
  // Eight words of entropy: a single 32-bit seed would allow only 2^32 distinct games.
  std::random_device device;
  std::array<std::uint32_t, 8> words{};
  for (auto& w : words) w = device();
  std::seed_seq seq(words.begin(), words.end());
  return std::mt19937(seq);
}

std::mt19937& Engine() {
  static std::mt19937 engine = MakeUnseeded();
  return engine;
}

// Uniform in [0, span) by rejection, so every value is equally likely and the sequence does not
// depend on the standard library's distribution code.
std::uint32_t Below(std::uint32_t span) {
  const std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;
  for (;;) {
    const std::uint32_t r = Engine()();
    if (r >= limit) return r % span;
  }
}

// 2^24 + 1 equally spaced steps: every one is an exact float, and 0 and 1 are both reachable.
constexpr std::uint32_t kSteps = 1u << 24;

}  // namespace

int Random::Range(int a, int b) {
  if (a >= b) return a;
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float Random::Value() { return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps); }

float Random::Range(float a, float b) {
  // std::lerp gives exactly a at 0 and b at 1, where a + (b - a) * t can miss b by rounding.
  const float v = std::lerp(a, b, Value());
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

void Random::Seed(std::uint32_t seed) { Engine().seed(seed); }

std::mt19937& Random::Generator() { return Engine(); }

}  // namespace wf

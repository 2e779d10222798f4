/*
 * Switches run seeds between the clock and the seeded platform generator through one process-wide
 * flag, which starts out on the clock.
 */
#include "core/RunSeed.h"

#include <limits>

#include "platform/services/Clock.h"
#include "platform/services/Random.h"

namespace {

bool fixed = false;

}  // namespace

void RunSeed::Fix(std::uint32_t seed) {
  wf::Random::Seed(seed);
  fixed = true;
}

void RunSeed::Release() { fixed = false; }

std::int64_t RunSeed::Next() {
  if (!fixed) return wf::Clock::LocalTicks();
  return wf::Random::Range(0, std::numeric_limits<int>::max());
}

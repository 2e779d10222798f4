#include "platform/loop/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace wf {

FixedStep::FixedStep(float step_, int maxSteps_) : step(step_ > 0.0f ? step_ : 1.0f / 60.0f), maxSteps(std::max(1, maxSteps_)) {}

int FixedStep::Advance(double elapsed) {
  owed += std::max(0.0, elapsed);
  // A frame measured at exactly one step must not miss it by the float step's rounding.
  constexpr double kSlack = 1e-4;
  const double due = std::floor(owed / step + kSlack);
  if (due >= static_cast<double>(maxSteps)) {
    owed = 0.0;
    return maxSteps;
  }
  owed = std::max(0.0, owed - due * step);
  return static_cast<int>(due);
}

}  // namespace wf

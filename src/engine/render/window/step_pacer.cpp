#include "engine/render/window/step_pacer.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {

// A drawing that is about one step late gets exactly one, and the rest is carried over: else the jitter of a 60 Hz
// display would give now none and now two.
constexpr double kSlack = 0.25 * Clock::kStep;

}  // namespace

int StepPacer::StepsAfter(double seconds) {
  owed = std::min(owed + seconds, kMaxSteps * Clock::kStep + kSlack);
  const bool aboutOne = owed >= Clock::kStep - kSlack && owed < 2 * Clock::kStep + kSlack;
  const int steps = aboutOne ? 1 : static_cast<int>(owed / Clock::kStep);
  owed -= steps * Clock::kStep;
  return steps;
}

double StepPacer::SecondsToNextStep() const { return std::max(Clock::kStep - owed, 0.0); }

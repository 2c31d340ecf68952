// For tests that listen to what is played, through a loopback speaker.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/engine.h"

// Peak levels, where 1 is full scale.
inline constexpr float kAudible = 0.02f;
inline constexpr float kSilent = 0.0005f;

/// Runs the engine and the current speaker side by side, and gives the loudest sample.
inline float PeakOver(Engine& engine, double seconds) {
  float peak = 0;
  for (long left = std::lround(seconds * Clock::kStepsPerSecond); left > 0; --left) {
    engine.Step();
    for (const float sample : Speaker::Current()->Listen(Clock::kStep)) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

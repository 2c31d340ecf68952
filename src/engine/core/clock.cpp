/*
 * Advances game time by one scaled step per call, and takes real time and the date from the system
 * until `Replace` cuts them loose from it.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace {

Ticks ToTicks(double seconds) { return std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)); }

}  // namespace

Static<Clock::State> Clock::state;

Moment Clock::UtcNow() {
  if (state.replaced) return state.utcAtStart + ToTicks(state.real);
  return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds Clock::LocalOffset() {
  if (state.replaced) return state.localOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

void Clock::Replace(Moment utcNow, std::chrono::seconds localOffset) {
  state.replaced = true;
  // `UtcNow` adds `real` back, so a clock replaced 10 seconds in still reads exactly `utcNow` at
  // that moment.
  state.utcAtStart = utcNow - ToTicks(state.real);
  state.localOffset = localOffset;
}

void Clock::Advance() {
  ++state.frame;
  // A scale of 0.5 adds 1/120 s; a scale of 0 holds game time still while frames and real time go
  // on.
  state.now += kStep * state.scale;
  state.real = state.replaced ? state.real + kStep
                              : std::chrono::duration<double>(std::chrono::steady_clock::now() - state.started).count();
}

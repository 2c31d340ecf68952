// Game time, real time and the date, all from one clock that tests replace.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/static.h"

/// A date and time of day in ticks of 100 ns. A local one is the UTC moment shifted by the zone's offset.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::sys_time<Ticks>;

class Clock {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr double kStep = 1.0 / kStepsPerSecond;

  /// Game seconds that this step covers.
  static float Delta() { return static_cast<float>(kStep * state.scale); }
  static float RealDelta() { return static_cast<float>(kStep); }
  /// Game seconds since the start.
  static double Now() { return state.now; }
  /// Real seconds since the start, which go on in a pause.
  static double Real() { return state.real; }
  static int64_t Frame() { return state.frame; }
  static double Scale() { return state.scale; }
  static void SetScale(double scale) { state.scale = scale > 0 ? scale : 0; }

  static Moment UtcNow();
  static Moment LocalNow() { return UtcNow() + LocalOffset(); }
  static std::chrono::seconds LocalOffset();

  /// From now on real time and the date move only with the steps and with `Skip`.
  static void Replace(Moment utcNow, std::chrono::seconds localOffset = {});
  static bool IsReplaced() { return state.replaced; }
  /// Moves a replaced clock's real time and date on.
  static void Skip(double realSeconds) { state.real += realSeconds; }
  /// The engine's, at the start of each step.
  static void Advance();

 private:
  struct State {
    State() : started(std::chrono::steady_clock::now()) {}

    double now = 0, real = 0, scale = 1;
    int64_t frame = 0;
    bool replaced = false;
    std::chrono::steady_clock::time_point started;
    Moment utcAtStart;
    std::chrono::seconds localOffset{};
  };
  static Static<State> state;
};

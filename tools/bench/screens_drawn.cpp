// One whole frame of the real game, stepped, drawn and finished: at the book with its live preview, and in that level.
#include <benchmark/benchmark.h>

#include "engine/render/window/offscreen.h"
#include "playtest/driver.h"

namespace {

void ScreenDrawn(benchmark::State& state, const char* script) {
  Driver game({});
  game.Run(script);
  Offscreen view;
  view.Draw();
  while (state.KeepRunning()) {
    game.Step();
    view.Draw();
  }
}

}  // namespace

BENCHMARK_CAPTURE(ScreenDrawn, book, "menu 20.1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(ScreenDrawn, level, "level 20.1")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

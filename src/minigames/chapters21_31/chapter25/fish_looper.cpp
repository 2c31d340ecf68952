/*
 * Cycles through four reactions with a wait after each, and repeats the round until it is stopped.
 */
#include "minigames/chapters21_31/chapter25/fish_looper.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(FishLooper_25_5, Component);

void FishLooper_25_5::Describe(ClassInfo<FishLooper_25_5>& info) {
  info.Field("started", &FishLooper_25_5::started).Operation("EnableLoop", &FishLooper_25_5::EnableLoop);
}

void FishLooper_25_5::OnEnable() {
  if (started) Run(LoopFishes());
}

void FishLooper_25_5::OnDisable() {
  if (started) loop.Stop();
}

void FishLooper_25_5::EnableLoop() { loop = Run(LoopFishes()); }

Routine FishLooper_25_5::LoopFishes() {
  for (;;) {
    Puzzle::Simulate("fish_3");
    co_await Seconds(shortWait);
    Puzzle::Simulate("fish_8");
    co_await Seconds(shortWait);
    Puzzle::Simulate("fish_1");
    co_await Seconds(shortWait);
    Puzzle::Simulate("fish_6");
    co_await Seconds(longWait);
    // Set only after a full round, 3 * 0.7 + 1.5 = 3.6 seconds with the default waits; while it is
    // false, OnEnable starts nothing.
    started = true;
  }
}

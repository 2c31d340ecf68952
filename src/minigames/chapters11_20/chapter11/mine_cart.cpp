/*
 * Joins two delayed events that may arrive in either order, and sets off the rock's reaction from
 * whichever wait ends last.
 */
#include "minigames/chapters11_20/chapter11/mine_cart.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kChocksSeconds = 1.5f, kLoadSeconds = 2;
}  // namespace

REGISTER_CLASS(MineCart, Component);

void MineCart::Describe(ClassInfo<MineCart>& info) {
  info.Field("klocneRemoved", &MineCart::klocneRemoved).Field("teretDropped", &MineCart::teretDropped);
  info.Operation("KlocneRemoved", &MineCart::KlocneRemoved).Operation("TeretDropped", &MineCart::TeretDropped);
}

void MineCart::KlocneRemoved() { Run(KlocneRemovedCoor()); }

void MineCart::TeretDropped() { Run(TeretDroppedCoor()); }

Routine MineCart::KlocneRemovedCoor() {
  co_await Seconds(kChocksSeconds);
  Log::Info("KlocneRemovedCoor");
  klocneRemoved = true;
  // Each routine sets its own flag before it reads the other's, so the later one finds both. With
  // both events at once, the chocks count at 1.5 seconds and the load, at 2, starts the roll.
  if (!teretDropped) co_return;
  Log::Info("KlocneRemovedCoor 2");
  Run(PlayAnimation());
}

Routine MineCart::TeretDroppedCoor() {
  co_await Seconds(kLoadSeconds);
  Log::Info("TeretDroppedCoor");
  teretDropped = true;
  if (klocneRemoved) Run(PlayAnimation());
}

Routine MineCart::PlayAnimation() {
  Puzzle::React("Rock_Move");
  co_await NextFrame();
}

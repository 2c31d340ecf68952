/*
 * Keeps the flower's collider off for one second after the carrot is placed, then turns it on
 * again and sends the reaction that ends the level.
 */
#include "minigames/chapters01_10/chapter09/hungry_flower.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr std::string_view kChewing = "SargarepaPlacedCor";
constexpr float kChewSeconds = 1;
}  // namespace

REGISTER_CLASS(FlowerController9_5, Component);

void FlowerController9_5::Describe(ClassInfo<FlowerController9_5>& info) {
  info.Operation("SargarepaPlaced", &FlowerController9_5::SargarepaPlaced);
}

void FlowerController9_5::SargarepaPlaced() {
  // Otherwise an earlier wait could turn the collider on and send the reaction before the new
  // second is over.
  StopRoutine(kChewing);
  Run(kChewing, SargarepaPlacedCor());
}

Routine FlowerController9_5::SargarepaPlacedCor() {
  Get<BoxCollider>()->SetEnabled(false);
  co_await Seconds(kChewSeconds);
  Get<BoxCollider>()->SetEnabled(true);
  Puzzle::React("Level Skipped");
}

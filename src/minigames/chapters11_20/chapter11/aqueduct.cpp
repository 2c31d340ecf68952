/*
 * Shows how far the water runs, according to which of three gutters have been dropped. Each drop
 * sets its own flag and then works out the stage afresh from all three, so the gutters may be
 * dropped in any order.
 */
#include "minigames/chapters11_20/chapter11/aqueduct.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kStages = 3;
}  // namespace

REGISTER_CLASS(AkvaduktController, Component);

void AkvaduktController::Describe(ClassInfo<AkvaduktController>& info) {
  info.Field("waters", &AkvaduktController::waters)
      .Field("task1Finished", &AkvaduktController::task1Finished)
      .Field("task2Finished", &AkvaduktController::task2Finished)
      .Field("task3Finished", &AkvaduktController::task3Finished);
  info.Operation("Oluk1Dropped", &AkvaduktController::Oluk1Dropped)
      .Operation("Oluk2Dropped", &AkvaduktController::Oluk2Dropped)
      .Operation("Oluk3Dropped", &AkvaduktController::Oluk3Dropped);
}

void AkvaduktController::Validate() {
  // RefreshWaters uses the fixed indices 0 to 2, so there must be a picture for each.
  if (waters.size() != kStages)
    throw ContentError("the aqueduct takes a picture of the water for each of its three stages");
}

void AkvaduktController::Oluk1Dropped() {
  task1Finished = true;
  RefreshWaters();
}

void AkvaduktController::Oluk2Dropped() {
  task2Finished = true;
  RefreshWaters();
}

void AkvaduktController::Oluk3Dropped() {
  task3Finished = true;
  RefreshWaters();
}

void AkvaduktController::RefreshWaters() {
  // The first gap decides. With gutters 1 and 3 in place the water stays at stage 0; dropping
  // gutter 2 then leads straight to stage 2. Without gutter 1 nothing is shown.
  if (!task1Finished) return;
  if (!task2Finished) return TurnOnWater(0);
  if (!task3Finished) return TurnOnWater(1);
  TurnOnWater(2);
  Puzzle::React("WaterConnected");
}

void AkvaduktController::TurnOnWater(int index) {
  Puzzle::ShowOnly(waters, index);
  Puzzle::Simulate(fmt::format("WaterStep{}", index));
}

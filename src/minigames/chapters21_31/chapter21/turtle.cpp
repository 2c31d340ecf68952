/*
 * Runs a puzzle of two press orders and, apart from it, an attacker that reacts to taps. A press
 * goes from the controller to the leg area that was hit, which tints its slot on the skeleton; the
 * leg's ID is then checked against the current order. Completing the first order shuts leg presses
 * off through canClick until EnableClick is called, and completing the second ends the puzzle.
 * currentTaster ties a press to the release, or to the disabling, that takes the tint off. A skip
 * passes over the orders and collects the eggs on a timer.
 */
#include "minigames/chapters21_31/chapter21/turtle.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kFirstEggSeconds = 0.75f;
constexpr float kSecondEggSeconds = 0.5f;
constexpr float kAttackSeconds = 4.4f;
}  // namespace

REGISTER_CLASS(TurtleLegTaster_21_2, Component);
REGISTER_CLASS(TurtleController_21_2, MiniGameInputController);
REGISTER_CLASS(TurtleLeg_21_2, ClickableObject);

void TurtleLegTaster_21_2::Describe(ClassInfo<TurtleLegTaster_21_2>& info) {
  info.Field("ID", &TurtleLegTaster_21_2::ID)
      .Field("turtle", &TurtleLegTaster_21_2::turtle)
      .Field("tintColor", &TurtleLegTaster_21_2::tintColor);
  info.Operation("Press", &TurtleLegTaster_21_2::Press).Operation("Relase", &TurtleLegTaster_21_2::Relase);
}

void TurtleLegTaster_21_2::Validate() {
  // The turtle is checked first, since the lookup of the part goes through it.
  if (!turtle) throw ContentError("a leg needs its turtle");
  if (!turtle->FindSlot(ID)) throw ContentError(fmt::format("the turtle has no part {}", ID));
}

// Keeps the part's own colour for Relase to paint back. It has to run before the first Press, or
// the tint would be taken for that colour.
void TurtleLegTaster_21_2::OnStart() {
  mySlot = turtle->FindSlot(ID);
  if (mySlot) defaultColor = mySlot->color;
}

void TurtleLegTaster_21_2::Press() { Paint(tintColor); }
void TurtleLegTaster_21_2::Relase() { Paint(defaultColor); }

void TurtleLegTaster_21_2::Paint(Color color) {
  // The figure's slots are made anew when it is dressed again, so the part is looked up each time.
  mySlot = turtle->FindSlot(ID);
  if (mySlot) mySlot->color = color;
}

void TurtleController_21_2::Describe(ClassInfo<TurtleController_21_2>& info) {
  info.Field("egg1", &TurtleController_21_2::egg1)
      .Field("egg2", &TurtleController_21_2::egg2)
      .Field("order1", &TurtleController_21_2::order1)
      .Field("order2", &TurtleController_21_2::order2)
      .Field("secondPhase", &TurtleController_21_2::secondPhase)
      .Field("tasterCount", &TurtleController_21_2::tasterCount)
      .Field("canClick", &TurtleController_21_2::canClick)
      .Field("firstCollected", &TurtleController_21_2::firstCollected);
  info.Operation("EnableClick", &TurtleController_21_2::EnableClick);
}

void TurtleController_21_2::Validate() {
  // Pressed reads entry 0 of the order on the first press, which an empty order does not have.
  if (order1.empty() || order2.empty()) throw ContentError("both eggs need an order of legs");
  if (!egg1 || !egg2) throw ContentError("the turtle needs its two eggs");
}

void TurtleController_21_2::OnDisable() {
  MiniGameInputController::OnDisable();
  // Closed with a finger on a leg: the release will not come.
  if (currentTaster) currentTaster->Relase();
  currentTaster = nullptr;
}

void TurtleController_21_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  currentTaster = hit.Get<TurtleLegTaster_21_2>();
  if (!currentTaster) return;
  BlockAnimation("press");
  // Counts the right presses in a row, so the new one is compared with entry tasterCount - 1. With
  // the order A, B, C, the presses A, B, C count 1, 2, 3 and complete it, while A, B, A falls back
  // to 0.
  ++tasterCount;
  currentTaster->Press();
  Puzzle::React("TurtleClick");
  // A wrong leg starts no new try, even when it is the order's first.
  if (currentTaster->ID != GetOrderIndex(tasterCount - 1)) tasterCount = 0;
  if (tasterCount != static_cast<int>(GetOrder().size())) return;
  if (secondPhase) {
    // The turtle stays in view after the finish, which hides this controller before the release comes.
    currentTaster->Relase();
    Finish();
    Puzzle::React("second_egg");
    return;
  }
  // The second order is counted from 0, and legs stay dead until EnableClick. currentTaster is
  // kept, so that Released still takes the tint off this leg.
  tasterCount = 0;
  canClick = false;
  Puzzle::React("first_egg");
  secondPhase = true;
}

void TurtleController_21_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (currentTaster) currentTaster->Relase();
  UnblockAnimation("press");
  currentTaster = nullptr;
}

void TurtleController_21_2::EnableClick() {
  canClick = true;
  firstCollected = true;
}

void TurtleController_21_2::Finish() {
  canClick = false;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void TurtleController_21_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Run(AutoCollectEggsAndFinish());
}

// Collects what is left: 0.75 and 0.5 seconds of waiting when the first egg is still out, only the
// 0.5 when firstCollected is set. Finish comes last, as it hides this controller.
Routine TurtleController_21_2::AutoCollectEggsAndFinish() {
  BlockAnimation("AutoCollectEggsAndFinish");
  canClick = false;
  if (!firstCollected) {
    egg1->AutoCollect();
    Puzzle::React("autoOne");
    co_await Seconds(kFirstEggSeconds);
  }
  Puzzle::React("autoTwo");
  egg2->AutoCollect();
  co_await Seconds(kSecondEggSeconds);
  UnblockAnimation("AutoCollectEggsAndFinish");
  Finish();
}

void TurtleLeg_21_2::Describe(ClassInfo<TurtleLeg_21_2>&) {}

void TurtleLeg_21_2::OnStart() {
  ClickableObject::OnStart();
  myCollider = object->Get<Collider>();
}

void TurtleLeg_21_2::InteractableClicked(Vec3 mousePos) {
  ClickableObject::InteractableClicked(mousePos);
  Run(Attack());
}

// The collider is off for the 4.4 seconds of the attack, so a second tap cannot start another one
// on top of it.
Routine TurtleLeg_21_2::Attack() {
  if (myCollider) myCollider->SetEnabled(false);
  Puzzle::React("croc_attack");
  co_await Seconds(kAttackSeconds);
  if (myCollider) myCollider->SetEnabled(true);
}

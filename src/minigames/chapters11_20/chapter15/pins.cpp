/*
 * Drags pins sideways and settles them on stops. Pressed picks the pin and notes where pin and
 * finger began, Holding moves the pin by the finger's travel since then, and Released starts the
 * glide to the nearest stop. The pin's ID changes as that glide begins, and CheckFinished compares
 * it with finalID. tempDugme stays set until the glide ends, which is how Pressed knows that a pin
 * is still settling.
 */
#include "minigames/chapters11_20/chapter15/pins.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/track.h"

namespace {
/// How far a pin may go left and right of the controller, on a wide screen and on 4:3.
constexpr float kLeft = 1.8f, kRight = 2.09f, kLeftFourThree = 1.35f, kRightFourThree = 1.5675f;
}  // namespace

REGISTER_CLASS(DugmeDrag_15_4, Component);
REGISTER_CLASS(DugmeMinigameController_15_4, MiniGameInputController);

void DugmeDrag_15_4::Describe(ClassInfo<DugmeDrag_15_4>& info) {
  info.Field("ID", &DugmeDrag_15_4::ID).Field("finalID", &DugmeDrag_15_4::finalID);
}

void DugmeMinigameController_15_4::Describe(ClassInfo<DugmeMinigameController_15_4>& info) {
  info.Field("dugmad", &DugmeMinigameController_15_4::dugmad)
      .Field("dugmeNormal", &DugmeMinigameController_15_4::dugmeNormal)
      .Field("dugmeFinal", &DugmeMinigameController_15_4::dugmeFinal)
      .Field("points", &DugmeMinigameController_15_4::points)
      .Field("time", &DugmeMinigameController_15_4::time);
}

void DugmeMinigameController_15_4::Validate() {
  if (points.empty()) throw ContentError("the pins need one stop at least");
  for (const Ref<DugmeDrag_15_4> pin : dugmad) {
    // finalID is an index into points, and settling gives a pin no ID outside them, so such a pin
    // could not come right.
    if (pin->finalID < 0 || pin->finalID >= std::ssize(points)) throw ContentError("a pin belongs on one of the stops");
  }
}

void DugmeMinigameController_15_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  if (tempCor && tempDugme) {
    // While a pin settles, only that pin can be taken again, where it is.
    if (hit.Get<DugmeDrag_15_4>() != tempDugme) return;
    tempCor.Stop();
  }
  dragStartPosition = position;
  tempDugme = hit.Get<DugmeDrag_15_4>();
  if (!tempDugme) return;
  BlockAnimation("press");
  tempStartPosition = tempDugme->object->Position();
}

void DugmeMinigameController_15_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempDugme) return;
  // Travel counts from the press, not from the last frame, so a finger that overshoots a limit
  // must come back as far before the pin moves again.
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  const bool fourThree = Puzzle::IsFourThree();
  const float centre = object->Position().x;
  // With the controller at x 0, a pin taken at 0.1 and dragged by 3 would reach 3.1; it is held at
  // 2.09, or at 1.5675 on 4:3.
  const float x = Track::Within(tempStartPosition.x + travel.x, centre - (fourThree ? kLeftFourThree : kLeft),
                                centre + (fourThree ? kRightFourThree : kRight));
  tempDugme->object->SetPosition({x, tempStartPosition.y, tempStartPosition.z + travel.z});
}

void DugmeMinigameController_15_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempDugme) return;
  // A tap elsewhere during a glide ends up here too, as tempDugme is still set; the glide is
  // stopped and begun again from where the pin stands.
  tempCor.Stop();
  tempCor = tempDugme->Run(returnToClosestPoint());
  UnblockAnimation("press");
}

Routine DugmeMinigameController_15_4::returnToClosestPoint() {
  BlockAnimation("returnToClosestPoint");
  Puzzle::React("DugmePress");
  const Ref<DugmeDrag_15_4> pin = tempDugme;
  const Vec3 from = pin->object->LocalPosition();
  // With the default stops, a local x of 1.2 is 1.1 from stop 1 and 0.89 from stop 2, so ID
  // becomes 2.
  pin->ID = Track::NearestStop(points, from.x);
  // Judged before the glide, so the last right pin ends the input at once and slides home
  // afterwards.
  CheckFinished();
  co_await Moves::ToLocal(pin->object, WithX(from, points[pin->ID]), time);
  tempDugme = nullptr;
  tempCor = {};
  UnblockAnimation("returnToClosestPoint");
}

void DugmeMinigameController_15_4::CheckFinished() {
  if (!std::ranges::all_of(dugmad, [](Ref<DugmeDrag_15_4> pin) { return pin->ID == pin->finalID; })) return;
  ReportCompleted();
  Finish();
}

void DugmeMinigameController_15_4::Finish() {
  Log::Info("<color=green>Finished</color>");
  finished = true;
  Puzzle::Finish();
}

void DugmeMinigameController_15_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  dugmeNormal->SetActive(false);
  dugmeFinal->SetActive(true);
  Finish();
}

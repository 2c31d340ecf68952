/*
 * Steps an eye's iris on at each tap while its lids are closed, and finishes once every eye is
 * marked correct. Pressed notes the eye in currentEye and Released acts on it, so the finger may
 * have left the eye by then as long as the release still counts as a click. BlinkCor changes the
 * colour and the mark before its first wait; the controller tests for the win straight after
 * starting it, without waiting for the lids to open.
 */
#include "minigames/chapters21_31/chapter23/eyes.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(BigEye_23_5, Component);
REGISTER_CLASS(EyeMGController_23_5, MiniGameInputController);

void BigEye_23_5::Describe(ClassInfo<BigEye_23_5>& info) {
  info.Field("colors", &BigEye_23_5::colors)
      .Field("blinkTime", &BigEye_23_5::blinkTime)
      .Field("currentColor", &BigEye_23_5::currentColor)
      .Field("finishColor", &BigEye_23_5::finishColor)
      .Field("correct", &BigEye_23_5::correct);
  info.Operation("Blink", &BigEye_23_5::Blink);
}

void BigEye_23_5::Validate() {
  if (colors.empty()) throw ContentError("it takes at least one colour");
  const int count = static_cast<int>(colors.size());
  // BlinkCor uses currentColor as an index without a further check, and a finishColor out of range
  // could never be reached.
  if (currentColor < 0 || currentColor >= count || finishColor < 0 || finishColor >= count) {
    throw ContentError("currentColor and finishColor name one of its colours");
  }
  if (object->ChildCount() == 0) throw ContentError("its first child is the closed lids");
}

void BigEye_23_5::OnStart() {
  lids = object->Child(0);
  wait = blinkTime;
  myCollider = object->Get<Collider>();
}

void BigEye_23_5::OnDisable() {
  // lids is empty until OnStart has run, so an eye disabled before then has nothing to open.
  if (!lids) return;
  lids->SetActive(false);
  myCollider->SetEnabled(true);
}

void BigEye_23_5::Blink() { Run(BlinkCor()); }

Routine BigEye_23_5::BlinkCor() {
  // Off until the lids open again, so that a second tap does not land on an eye in mid-blink.
  myCollider->SetEnabled(false);
  lids->SetActive(true);
  colors[currentColor]->SetActive(false);
  // Wraps past the last colour: with three colours, 2 goes to 0.
  currentColor = (currentColor + 1) % static_cast<int>(colors.size());
  colors[currentColor]->SetActive(true);
  // Nothing here clears the mark again, so an eye tapped on past its own colour still counts.
  if (currentColor == finishColor) correct = true;
  co_await Seconds(wait);
  lids->SetActive(false);
  myCollider->SetEnabled(true);
}

void EyeMGController_23_5::Describe(ClassInfo<EyeMGController_23_5>& info) {
  info.Field("eyes", &EyeMGController_23_5::eyes)
      .Field("currentEye", &EyeMGController_23_5::currentEye)
      .Field("canClick", &EyeMGController_23_5::canClick);
}

void EyeMGController_23_5::Validate() {
  if (eyes.empty()) throw ContentError("it takes at least one eye");
}

void EyeMGController_23_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentEye = hit.Get<BigEye_23_5>();
  if (currentEye) BlockAnimation("press");
}

void EyeMGController_23_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick || !currentEye) return;
  // A release that is no click changes no colour, but still ends the press below.
  if (isClick) {
    Puzzle::React("eyeClick");
    currentEye->Run(currentEye->BlinkCor());
    if (GameCompleted()) Finish();
  }
  UnblockAnimation("press");
  currentEye = {};
}

bool EyeMGController_23_5::GameCompleted() const {
  return std::ranges::all_of(eyes, [](Ref<BigEye_23_5> eye) { return eye->IsCorrect(); });
}

void EyeMGController_23_5::Finish() {
  canClick = false;
  Log::Debug("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void EyeMGController_23_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

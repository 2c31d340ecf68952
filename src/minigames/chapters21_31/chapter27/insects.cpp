/*
 * Toggles insects between two states until every one on the list matches its target. The state is
 * not stored apart: it is whether the insect's first child is active, so ChangeState flips the
 * child and Correct reads it back. The controller remembers the insect on the press, toggles it on
 * the release and then checks the whole list.
 */
#include "minigames/chapters21_31/chapter27/insects.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(Insect_27_4, Component);
REGISTER_CLASS(InsectController_27_4, MiniGameInputController);

void Insect_27_4::Describe(ClassInfo<Insect_27_4>& info) {
  info.Field("targetState", &Insect_27_4::targetState);
  info.Operation("Correct", &Insect_27_4::Correct);
}

void Insect_27_4::Validate() {
  if (object->ChildCount() == 0) throw ContentError("an insect shows its state by its first child");
}

void Insect_27_4::OnStart() { child = object->Child(0); }

void Insect_27_4::ChangeState() {
  if (child) child->SetActive(!child->IsActiveSelf());
}

// Before OnStart has found the child this is false, whatever the target is.
bool Insect_27_4::Correct() const { return child && child->IsActiveSelf() == targetState; }

void InsectController_27_4::Describe(ClassInfo<InsectController_27_4>& info) {
  info.Field("insects", &InsectController_27_4::insects)
      .Field("canClick", &InsectController_27_4::canClick)
      .Field("normalObj", &InsectController_27_4::normalObj)
      .Field("skipObj", &InsectController_27_4::skipObj);
}

void InsectController_27_4::Validate() {
  // An empty list would count as solved, since all_of is true when there is nothing to test.
  if (insects.empty()) throw ContentError("the meadow takes at least one insect");
  if (!normalObj || !skipObj) throw ContentError("the meadow needs its normalObj and skipObj");
}

void InsectController_27_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (canClick) currentInsect = hit.Get<Insect_27_4>();
}

void InsectController_27_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // A press that does not end as a click changes nothing. The remembered insect may stay set, as
  // the next press taken while clicks are allowed replaces it.
  if (!canClick || !currentInsect || !isClick) return;
  currentInsect->ChangeState();
  Puzzle::React("insectClick");
  if (GameCompleted()) Finish();
}

// The order of clicks does not matter, and a second click on a right insect makes it wrong again.
bool InsectController_27_4::GameCompleted() const {
  return std::ranges::all_of(insects, [](const Ref<Insect_27_4>& insect) { return insect->Correct(); });
}

void InsectController_27_4::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

// The insects keep their states on a skip; the solved picture replaces them.
void InsectController_27_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

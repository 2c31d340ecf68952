/*
 * Checks presses against a list of expected targets and strikes one off for each press that
 * counts; an empty list means the puzzle is solved. Input goes from the controller to the held
 * CounterObject, which decides when to call TryIncriseCounter and so come back to IncriseCounter.
 * That ends in Correct or Mistake, and Mistake may refill the list.
 */
#include "minigames/framework/reusable/counter_controller.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(CounterObject, Component);
REGISTER_CLASS(CounterController, MiniGameInputController);

bool CounterObject::TryIncriseCounter() { return counterController->IncriseCounter(object); }

void CounterController::SingleStep::Describe(ClassInfo<SingleStep>& info) {
  info.Field("target", &SingleStep::target).Field("repeat", &SingleStep::repeat);
}

void CounterController::Describe(ClassInfo<CounterController>& info) {
  info.Field("allSteps", &CounterController::allSteps)
      .Field("followOrder", &CounterController::followOrder)
      .Field("resetCounterOnMistake", &CounterController::resetCounterOnMistake)
      .Field("checkCorrectionAtTheEnd", &CounterController::checkCorrectionAtTheEnd)
      .Field("enableInteraction", &CounterController::enableInteraction)
      .Field("myGameId", &CounterController::myGameId);
}

void CounterController::OnStart() {
  SetupFinalList();
  // The search starts at the parent, so the elements may be siblings of the controller.
  allCounterObjects = object->Parent()->GetAllBelow<CounterObject>(Hidden::Include);
  for (const Ref<CounterObject> element : allCounterObjects) element->counterController = this;
  // An empty id keeps the one the scene gave the puzzle.
  if (!myGameId.empty()) ReportStarted(myGameId);
}

void CounterController::SetupFinalList() {
  finalObjects.clear();
  // Steps of A twice and B once become A, A, B. A repeat of 0 adds nothing.
  for (const SingleStep& step : allSteps) std::fill_n(std::back_inserter(finalObjects), step.repeat, step.target);
  mistakes = 0;
}

void CounterController::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (pressed.Take(hitObject, *this) && enableInteraction) pressed->OnPressed(position);
}

void CounterController::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (pressed && enableInteraction) pressed->OnHolding(position);
}

void CounterController::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (const Ref<CounterObject> element = pressed.LetGo(); element && enableInteraction) {
    element->OnRelese(position, isClick);
  }
}

bool CounterController::IncriseCounter(Ref<SceneObject> obj) {
  const auto expected = std::find(finalObjects.begin(), finalObjects.end(), obj);
  // Without an order, a match anywhere in the list will do; with one, only the front entry counts.
  const bool counts = expected != finalObjects.end() && (!followOrder || expected == finalObjects.begin());
  if (counts) finalObjects.erase(expected);

  bool failed = !counts;
  if (checkCorrectionAtTheEnd) {
    if (!counts) ++mistakes;
    // Entries left equal mistakes exactly when the sequence's full number of presses has been
    // made. With 3 expected, 2 right and 1 wrong leave 1 entry against 1 mistake: failed. After 1
    // right and 1 wrong, 2 entries stand against 1, so play goes on.
    failed = !finalObjects.empty() && std::ssize(finalObjects) == mistakes;
  }
  failed ? Mistake() : Correct();
  // This judges the single press, not the sequence: a right last press returns true even if an
  // earlier mistake has just caused a reset.
  return counts;
}

void CounterController::Correct() {
  if (!finalObjects.empty()) return;
  for (const Ref<CounterObject> element : allCounterObjects) element->Finish();
  if (!myGameId.empty()) ReportCompleted();
  Finish();
}

void CounterController::Mistake() {
  // With both flags off a wrong press costs nothing, and the progress so far stays.
  if (!resetCounterOnMistake && !checkCorrectionAtTheEnd) return;
  for (const Ref<CounterObject> element : allCounterObjects) element->Reset();
  SetupFinalList();
}

void CounterController::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void CounterController::Finish() {
  enableInteraction = false;
  Puzzle::Finish();
}

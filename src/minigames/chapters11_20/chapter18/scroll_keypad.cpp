/*
 * Steps the tapped number place on and tests the whole tablet after each step. A press remembers
 * the place under the finger and marks the game busy; the release steps that place if it was a
 * click, then lets go. A skip sets every place to its answer and goes straight to Finish, past the
 * test.
 */
#include "minigames/chapters11_20/chapter18/scroll_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(ScrollNumber_18_5, CycleWheel);
REGISTER_CLASS(ScrollKeypad_18_5, MiniGameInputController);

void ScrollNumber_18_5::Describe(ClassInfo<ScrollNumber_18_5>& info) {
  info.Field("outlineObj", &ScrollNumber_18_5::outlineObj);
  info.Operation("GoToFinalID", &ScrollNumber_18_5::GoToFinalID);
}

void ScrollNumber_18_5::DeactivateOthersAndActivate(int index) { Puzzle::ShowOnly(numbers, index); }

void ScrollNumber_18_5::GoToFinalID() {
  currentIndex = finishIndex;
  DeactivateOthersAndActivate(finishIndex);
}

void ScrollKeypad_18_5::Describe(ClassInfo<ScrollKeypad_18_5>& info) {
  info.Field("numbers", &ScrollKeypad_18_5::numbers);
}

void ScrollKeypad_18_5::Validate() {
  if (numbers.empty()) throw ContentError("the tablet needs a place or more");
  // The test runs only after a click has moved a place, so a tablet that began solved would first
  // be stepped off its answer.
  if (AllCorrect(numbers)) throw ContentError("the tablet must not start solved");
}

void ScrollKeypad_18_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempScrollNumber = hit.Get<ScrollNumber_18_5>();
  if (tempScrollNumber) BlockAnimation("press");
}

void ScrollKeypad_18_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempScrollNumber) return;
  // Cleared before the click is handled, so no place stays held. A release that is no click steps
  // nothing but still has to lift the block.
  const Ref<ScrollNumber_18_5> place = std::exchange(tempScrollNumber, nullptr);
  if (isClick) {
    place->Click();
    CheckFinish();
  }
  UnblockAnimation("press");
}

void ScrollKeypad_18_5::CheckFinish() {
  if (!AllCorrect(numbers)) return;
  for (const auto place : numbers) {
    // The outline is optional for each place.
    if (place->outlineObj) place->outlineObj->SetActive(true);
  }
  Finish();
}

void ScrollKeypad_18_5::Finish() {
  Log::Info("<color=green> Finished </color>");
  Puzzle::Finish();
  finished = true;
}

void ScrollKeypad_18_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const auto place : numbers) place->GoToFinalID();
  Finish();
}

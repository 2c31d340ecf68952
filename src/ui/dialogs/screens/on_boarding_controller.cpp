/*
 * Steps through nine child pictures, showing one at a time. EyesAnimation waits through the
 * opening and makes the first move itself; each later MoveToNext shows the next child, lets
 * ActOnStep do that step's extra work and locks further moves for two seconds. The ninth step
 * hands over to gameplay and hides the whole object.
 */
#include "ui/dialogs/screens/on_boarding_controller.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "ui/dialogs/ui_manager.h"

namespace {

constexpr int kPanelCount = 9;
constexpr double kOpeningSeconds = 8;
constexpr double kLockSeconds = 2;

}  // namespace

REGISTER_CLASS(OnBoardingController, Component);

void OnBoardingController::Describe(ClassInfo<OnBoardingController>& info) {
  info.Field("aquariumObject", &OnBoardingController::aquariumObject)
      .Field("aquariumSkeletonGraphic", &OnBoardingController::aquariumSkeletonGraphic);
  info.Operation("MoveToNext", &OnBoardingController::MoveToNext)
      .Operation("EnableMoveToNext", &OnBoardingController::EnableMoveToNext);
}

void OnBoardingController::Validate() {
  // MoveToNext reads children 0 to 8 without checking that they exist; extra ones are allowed and
  // left alone.
  if (object->ChildCount() < kPanelCount)
    throw ContentError("OnBoardingController needs a child for each of nine steps");
}

Routine OnBoardingController::EyesAnimation() {
  co_await Seconds(kOpeningSeconds);
  currentState = OnBoardingStates::Step1;
  canMoveToNextStep = true;
  // Goes from Step1 to Step2, index 1, so child 1 is the one shown after the opening.
  MoveToNext();
}

void OnBoardingController::MoveToNext() {
  // Uses up the permission, so repeated taps within the lock do nothing.
  if (!std::exchange(canMoveToNextStep, false)) return;
  const int step = static_cast<int>(currentState) + 1;
  currentState = static_cast<OnBoardingStates>(step);
  for (int i = 0; i < kPanelCount; ++i) object->Child(i)->SetActive(i == step);
  ActOnStep();
  CallAfter("EnableMoveToNext", kLockSeconds, &OnBoardingController::EnableMoveToNext);
}

void OnBoardingController::ActOnStep() {
  switch (currentState) {
    case OnBoardingStates::Step6:
      return aquariumObject->SetActive(true);
    case OnBoardingStates::Step7:
      aquariumSkeletonGraphic->SetAnimation(0, "Aquarium_Key_Action_2", false);
      return;
    case OnBoardingStates::Step8:
      return aquariumObject->SetActive(false);
    case OnBoardingStates::Step9:
      UIManager::instance->UnblockGameplay();
      UIManager::showDialog.Raise(DialogIDs::GamePlayMenu);
      return object->SetActive(false);
    default:
      return;
  }
}

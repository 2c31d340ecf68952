/*
 * Turns the wheels of a number lock, one tap for one number. A click release on a wheel calls
 * `DoClick`, which shuts off input and runs the slide; at its end the wheel takes its new number
 * and has the controller check the whole lock. A wheel has two faces: one in the window, and one
 * waiting beside it that already carries the next number.
 */
#include "minigames/chapters01_10/chapter04/padlock.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
/// Keeps rounding from adding a step to a turn that is a whole number of them.
constexpr float kArrivalSlack = 1e-3f;

const char* Word(bool value) { return value ? "True" : "False"; }
}  // namespace

REGISTER_CLASS(KatanacBroj_4_4, Component);
REGISTER_CLASS(KatanacController_4_4, MiniGameInputController);

void KatanacBroj_4_4::Describe(ClassInfo<KatanacBroj_4_4>& info) {
  info.Field("katanacController", &KatanacBroj_4_4::katanacController)
      .Field("id", &KatanacBroj_4_4::id)
      .Field("correctNumberIndex", &KatanacBroj_4_4::correctNumberIndex)
      .Field("rotor", &KatanacBroj_4_4::rotor)
      .Field("currentNumber", &KatanacBroj_4_4::currentNumber)
      .Field("currentNumberTransform", &KatanacBroj_4_4::currentNumberTransform)
      .Field("nextNumberTransform", &KatanacBroj_4_4::nextNumberTransform)
      .Field("numbersSprites", &KatanacBroj_4_4::numbersSprites)
      .Field("randomNumberOnStart", &KatanacBroj_4_4::randomNumberOnStart)
      .Field("keypadSpeed", &KatanacBroj_4_4::keypadSpeed);
}

void KatanacBroj_4_4::Validate() {
  // At 0 or below, the arriving face would not get nearer to the window and the loop in
  // `ClickAnimation` would not end.
  if (keypadSpeed <= 0) throw ContentError("keypadSpeed must be above 0");
  for (const int number : {currentNumber, correctNumberIndex}) {
    // This also rejects an empty `numbersSprites`, for which even number 0 is out of range.
    if (number < 0 || number >= std::ssize(numbersSprites))
      throw ContentError(fmt::format("it has no face {}", number));
  }
}

void KatanacBroj_4_4::OnStart() {
  if (randomNumberOnStart) {
    currentNumber = Rng().Range(0, static_cast<int>(numbersSprites.size()));
    currentNumberTransform->image = numbersSprites[currentNumber];
  }
  // Without a random start the current face keeps the image it has in the scene, so
  // `currentNumber` has to agree with that image.
  nextNumberTransform->image = numbersSprites[NextNumber()];
  katanacController->CheckIsFinished();
}

int KatanacBroj_4_4::NextNumber() const { return Wrap(currentNumber + 1, static_cast<int>(numbersSprites.size())); }

void KatanacBroj_4_4::DoClick() {
  Log::Info("KatanacBroj_4_4 Do Click");
  // Cleared before the routine starts, so that no other wheel can be tapped until it ends.
  KatanacController_4_4::enableInteraction = false;
  Run(ClickAnimation());
}

Routine KatanacBroj_4_4::ClickAnimation() {
  Log::Info("ClickAnimation corutine");
  katanacController->BlockAnimation("ClickAnimation");
  const Ref<SceneObject> leaving = currentNumberTransform->object, coming = nextNumberTransform->object;
  // Remembered before anything moves: the loop shifts all three parts, and two of them jump back
  // afterwards.
  const Vec3 window = leaving->Position(), waitingPlace = coming->Position(), rotorPlace = rotor->Position();
  // Faces 2 units apart at a speed of 0.2 take ten frames. Without the slack, a rounding error
  // could leave the face a hair to the right and add an eleventh step, 0.2 too far.
  while (coming->Position().x > window.x + kArrivalSlack) {
    for (const auto part : {rotor, leaving, coming}) part->SetPosition(part->Position() - Vec3(keypadSpeed, 0, 0));
    co_await NextFrame();
  }
  leaving->SetPosition(waitingPlace);
  rotor->SetPosition(rotorPlace);
  // The roles swap before the new image is set, so the change is made on the waiting face and not
  // on the one in the window. From 3 of ten numbers, the window now shows 4 and the waiting face
  // gets 5.
  std::swap(currentNumberTransform, nextNumberTransform);
  currentNumber = NextNumber();
  nextNumberTransform->image = numbersSprites[NextNumber()];
  katanacController->UnblockAnimation("ClickAnimation");
  katanacController->CheckIsFinished();
  KatanacController_4_4::enableInteraction = true;
  Log::Info("ClickAnimation corutine end");
}

void KatanacController_4_4::Describe(ClassInfo<KatanacController_4_4>& info) {
  info.Field("minigameObject", &KatanacController_4_4::minigameObject)
      .Field("numbers", &KatanacController_4_4::numbers);
}

void KatanacController_4_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // While input is off the wheel is not even taken, so a press made during a turn does nothing
  // when it is released later.
  if (enableInteraction && pressed.Take(hitObject)) Puzzle::React("Minigame4_4_1_Turn");
}

void KatanacController_4_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  if (releasedObject) {
    Log::Info("Relesed: {} is click: {} enableInteraction {}", releasedObject.Object()->name, Word(isClick),
              Word(enableInteraction));
  }
  MiniGameInputController::Released(position, isClick, releasedObject);
  // `LetGo` stands first so that the hold ends even when the release is no click or input is off.
  if (const auto wheel = pressed.LetGo(); wheel && isClick && enableInteraction) wheel->DoClick();
}

void KatanacController_4_4::CheckIsFinished() {
  bool open = true;
  // The loop does not stop at a wrong wheel, because the hint step of each one has to be brought
  // up to date.
  for (const auto wheel : numbers) {
    minigameObject->SetStepDone(wheel->id, wheel->IsCorrect());
    open = open && wheel->IsCorrect();
  }
  Log::Info("Finish = {}", Word(open));
  if (open) Puzzle::Finish(minigameObject);
}

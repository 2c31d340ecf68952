/*
 * Handles two kinds of press: one on a window steps its number, one on the button starts a routine
 * that closes the window, turns the arrow and opens the next. canClick is off during the turn and
 * after the solving tap, so that neither press cuts in. The windows keep their own Correct marks,
 * which the keypad reads after a number step; when all are set, a delayed call finishes the game.
 * Named animation blocks are taken and given back around the turn and the delay.
 */
#include "minigames/chapters21_31/chapter26/disc_keypad.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kDigits = 10, kWindows = 6;
constexpr float kWindowDegrees = 60;
constexpr double kFinishAfter = 0.35;
/// Held from the solving tap until the delayed finish has run, so that the close-up stays open for it.
constexpr const char* kFinishing = "Finish";
}  // namespace

REGISTER_CLASS(Button_26_3, Component);
REGISTER_CLASS(Slot_26_3, Component);
REGISTER_CLASS(PuzzleKeypad_26_3, MiniGameInputController);

void Button_26_3::Describe(ClassInfo<Button_26_3>&) {}

void Button_26_3::Validate() {
  if (object->ChildCount() == 0) throw ContentError("the button shows its pressed look as its first child");
}

void Slot_26_3::Describe(ClassInfo<Slot_26_3>& info) {
  info.Field("Correct", &Slot_26_3::Correct)
      .Field("currentIndex", &Slot_26_3::currentIndex)
      .Field("finishIndex", &Slot_26_3::finishIndex)
      .Field("numbers", &Slot_26_3::numbers);
}

void Slot_26_3::Validate() {
  if (std::ssize(numbers) != kDigits) throw ContentError("a window shows the digits 0 to 9");
  if (currentIndex < 0 || currentIndex >= kDigits || finishIndex < 0 || finishIndex >= kDigits)
    throw ContentError("a window's numbers are 0 to 9");
  if (object->ChildCount() == 0 || !Get<Collider>()) throw ContentError("a window needs a collider and its lid");
}

void Slot_26_3::OnStart() {
  lid = object->Child(0);
  myCollider = Get<Collider>();
}

void Slot_26_3::ChangeNumber() {
  // The old number is hidden before the index moves on, since the index alone tells which one is
  // on show; 9 is followed by 0.
  numbers[currentIndex]->SetActive(false);
  currentIndex = currentIndex == kDigits - 1 ? 0 : currentIndex + 1;
  numbers[currentIndex]->SetActive(true);
  // Apart from loading, only a tap sets this mark, so a window that starts on its finish number
  // has to be loaded with Correct already true.
  Correct = currentIndex == finishIndex;
}

void Slot_26_3::Activate() {
  lid->SetActive(false);
  myCollider->SetEnabled(true);
}

void Slot_26_3::Deactivate() {
  myCollider->SetEnabled(false);
  lid->SetActive(true);
}

void PuzzleKeypad_26_3::Describe(ClassInfo<PuzzleKeypad_26_3>& info) {
  info.Field("arrow", &PuzzleKeypad_26_3::arrow)
      .Field("degreesPerSecond", &PuzzleKeypad_26_3::degreesPerSecond)
      .Field("buttonObject", &PuzzleKeypad_26_3::buttonObject)
      .Field("slots", &PuzzleKeypad_26_3::slots)
      .Field("leftDisc", &PuzzleKeypad_26_3::leftDisc)
      .Field("rightDisc", &PuzzleKeypad_26_3::rightDisc)
      .Field("currentSlotIndex", &PuzzleKeypad_26_3::currentSlotIndex)
      .Field("canClick", &PuzzleKeypad_26_3::canClick);
}

void PuzzleKeypad_26_3::Validate() {
  if (std::ssize(slots) != kWindows) throw ContentError("the keypad has six windows");
  if (!arrow || !buttonObject || !leftDisc || !rightDisc)
    throw ContentError("the keypad needs its arrow, button and discs");
  if (degreesPerSecond <= 0) throw ContentError("the arrow turns at some speed");
}

void PuzzleKeypad_26_3::OnFrame() {
  // The discs turn against each other whatever the state of the game; at 20 and 40 degrees a
  // second a full turn takes 18 and 9 seconds.
  RotateDisc(leftDisc, 20, 1);
  RotateDisc(rightDisc, 40, -1);
}

void PuzzleKeypad_26_3::RotateDisc(Ref<SceneObject> disc, float speed, float side) {
  disc->Turn(side * speed * static_cast<float>(Clock::Delta()));
}

void PuzzleKeypad_26_3::OnDisable() {
  MiniGameInputController::OnDisable();
  // An arrow turn cut short by closing lands on its window.
  if (turning) Land();
}

void PuzzleKeypad_26_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  button = hit.Get<Button_26_3>();
  currentSlot = hit.Get<Slot_26_3>();
  if (button) {
    Run(SmoothRotate());
    Puzzle::React("buttonPress");
    button->Press();
  } else if (currentSlot) {
    currentSlot->ChangeNumber();
    Puzzle::React("slotPress");
    if (GameCompleted()) {
      // With input off the button cannot swing the arrow on during the delay, so Finish closes the
      // window that was tapped last.
      canClick = false;
      BlockAnimation(kFinishing);
      CallAfter(kFinishing, kFinishAfter, [this] {
        UnblockAnimation(kFinishing);
        Finish();
      });
    }
  }
}

void PuzzleKeypad_26_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // This happens wherever the finger is lifted and even with canClick off, because the turn begun
  // by the press may still be running.
  buttonObject->Release();
}

Routine PuzzleKeypad_26_3::SmoothRotate() {
  BlockAnimation("SmoothRotate");
  canClick = false;
  turning = true;
  slots[currentSlotIndex]->Deactivate();
  // The end angle is fixed before the turn, so Land can set it exactly even when OnDisable breaks
  // the turn off. From 0 the arrow goes to -60, and six turns make the full circle.
  restAngle = arrow->LocalAngle() - kWindowDegrees;
  co_await Moves::TurnInSteps(arrow, -kWindowDegrees, degreesPerSecond);
  Land();
}

void PuzzleKeypad_26_3::Land() {
  // OnDisable looks at this flag; clearing it keeps a finished turn from landing again, which
  // would step the window index twice.
  turning = false;
  arrow->SetLocalAngle(restAngle);
  currentSlotIndex = currentSlotIndex == kWindows - 1 ? 0 : currentSlotIndex + 1;
  slots[currentSlotIndex]->Activate();
  canClick = true;
  UnblockAnimation("SmoothRotate");
}

bool PuzzleKeypad_26_3::GameCompleted() const {
  return std::ranges::all_of(slots, [](Ref<Slot_26_3> slot) { return slot->Correct; });
}

void PuzzleKeypad_26_3::Finish() {
  slots[currentSlotIndex]->Deactivate();
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void PuzzleKeypad_26_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // A skip within the delay drops the waiting call and gives back its block, so Finish does not
  // run a second time.
  if (IsCallPending(kFinishing)) {
    CancelCall(kFinishing);
    UnblockAnimation(kFinishing);
  }
  Finish();
}

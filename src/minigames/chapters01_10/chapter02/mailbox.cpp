/*
 * Collects clicks on two buttons as a string of L and R and completes once its end spells the
 * code. Pressed shows the held button as down, Released shows it at rest, and a click passes its
 * index to ButtonClicked, where the string grows and is tested.
 */
#include "minigames/chapters01_10/chapter02/mailbox.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/vibration_controller.h"

REGISTER_CLASS(Button2_5, Component);
REGISTER_CLASS(MailBox2_5, MiniGameInputController);

void Button2_5::Describe(ClassInfo<Button2_5>& info) { info.Field("index", &Button2_5::index); }

void Button2_5::MouseDown() { Puzzle::ShowOnly({object->Child(0), object->Child(1)}, 1); }

void Button2_5::MouseUp() { Puzzle::ShowOnly({object->Child(0), object->Child(1)}, 0); }

void MailBox2_5::Describe(ClassInfo<MailBox2_5>& info) { info.Field("code", &MailBox2_5::code); }

void MailBox2_5::Validate() {
  // An empty code would match after the first click, since every string ends with the empty one.
  if (code.empty() || code.find_first_not_of("LR") != std::string::npos) {
    throw ContentError("the code must be a word of the letters L and R");
  }
}

void MailBox2_5::OnStart() { ReportStarted("mailbox_2_5"); }

void MailBox2_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (tempBlock.Take(hitObject)) tempBlock->MouseDown();
}

void MailBox2_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!tempBlock) return;
  // Runs without a click too, so a drag does not leave the button looking pressed.
  tempBlock->MouseUp();
  if (isClick) ButtonClicked(tempBlock->index);
}

Ref<Button2_5> MailBox2_5::RaycastInteractable(Vec3 position) const {
  return Physics::HitAt(Puzzle::ToWorld(position)).Get<Button2_5>();
}

void MailBox2_5::ButtonClicked(int index) {
  if (index == 0) {
    VibrationController::PopVibration();
    Puzzle::Simulate("leftClick");
    currentCode += 'L';
  } else {
    VibrationController::PeekVibration();
    Puzzle::Simulate("rightClick");
    currentCode += 'R';
  }
  Log::Info("{}", currentCode);
  // Earlier presses are kept but do not matter: with LRRLLLRL, a stray R at the start means that
  // the ninth press opens it. Fewer presses than letters cannot match.
  if (!currentCode.ends_with(code)) return;
  ReportCompleted();
  Puzzle::Finish();
}

void MailBox2_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}

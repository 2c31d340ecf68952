/*
 * Links one puzzle object to the in-level screen: enabling or disabling it opens or closes the
 * mini-game there, and two static flags carry the request while no screen exists. It also leads a
 * hand through the hint's slots in list order. Marking a step refreshes the hand only while a hint
 * is playing, so progress never starts a hint by itself.
 */
#include "minigames/framework/minigame_object.h"

#include "engine/assets/describe.h"
#include "level/hints/hint_hand_controller.h"
#include "minigames/framework/minigame_controller.h"
#include "ui/dialogs/screens/gameplay_screen.h"

REGISTER_CLASS(MinigameObject, InteractableObject);

void MinigameObject::KeypadSlot::Describe(ClassInfo<KeypadSlot>& info) {
  info.Field("position", &KeypadSlot::position).Field("done", &KeypadSlot::done);
}

void MinigameObject::KeypadSlot::ReadFrom(const Value& value, ReadContext& context) {
  // A bare string fills only the object, so `done` keeps its default of false.
  if (value.IsString()) return Codec<Ref<SceneObject>>::Read(position, value, context);
  ReadFields(FieldsOf(*this), value, context, "KeypadSlot");
}

void MinigameObject::Describe(ClassInfo<MinigameObject>& info) {
  info.Field("keypadHint", &MinigameObject::keypadHint)
      .Field("isInScene", &MinigameObject::isInScene)
      .Field("keypadSlots", &MinigameObject::keypadSlots)
      .Field("registerOnEnable", &MinigameObject::registerOnEnable);
  info.Operation("EnableMiniGame", &MinigameObject::EnableMiniGame)
      .Operation("SetStepDone", &MinigameObject::SetStepDone)
      .Operation("ShowHint", &MinigameObject::ShowHint)
      .Operation("RepeatKeypadHint", &MinigameObject::RepeatKeypadHint);
}

void MinigameObject::OnEnable() {
  if (!isInScene && isActive) {
    GameplayScreen::instance ? GameplayScreen::instance->MiniGameOpen(keypadHint) : DeferOpening();
  }
  if (registerOnEnable) MinigameController::instance->SetMinigame(this);
}

void MinigameObject::OnDisable() {
  if (!isInScene && isActive && GameplayScreen::instance) GameplayScreen::instance->MiniGameClose(false);
}

void MinigameObject::EnableMiniGame() {
  isActive = true;
  // With a screen present only the flag changes, and the next OnEnable does the opening.
  if (!isInScene && !GameplayScreen::instance) DeferOpening();
}

void MinigameObject::DeferOpening() const {
  GameplayScreen::isKeypadNext = keypadHint;
  GameplayScreen::skipOnEnable = true;
}

void MinigameObject::SetStepDone(int step, bool done) {
  keypadSlots.at(step).done = done;
  RepeatKeypadHint();
}

void MinigameObject::ShowHint() {
  if (!keypadHint) return;
  const auto next = std::ranges::find(keypadSlots, false, &KeypadSlot::done);
  // If the first two of three slots are done, the hand goes to the third. With none left this
  // turns false, which also makes later RepeatKeypadHint calls do nothing.
  hintPlaying = next != keypadSlots.end();
  HintHandController& hand = *HintHandController::instance;
  hintPlaying ? hand.ShowPointerClickOnPosition(next->position, true, false) : hand.StopHint();
}

void MinigameObject::RepeatKeypadHint() {
  if (hintPlaying) ShowHint();
}

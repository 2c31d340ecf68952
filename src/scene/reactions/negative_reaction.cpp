/*
 * Plays the refusal sound and then goes on to the variant without sound, which tells the cat and
 * sets off the vibration. Both entries are static and keep no state, so code can call them without
 * having the component.
 */
#include "scene/reactions/negative_reaction.h"

#include "engine/assets/describe.h"
#include "level/cat/cat_controller.h"
#include "scene/surroundings.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/vibration_controller.h"

REGISTER_CLASS(NegativeReaction, Component);

void NegativeReaction::Describe(ClassInfo<NegativeReaction>& info) {
  info.Operation("InvokeNegative", &NegativeReaction::InvokeNegative)
      .Operation("InvokeNegativeNoSound", &NegativeReaction::InvokeNegativeNoSound);
}

void NegativeReaction::InvokeNegative() {
  PlaySceneSound(SoundItem::Negative_Gameplay);
  InvokeNegativeNoSound();
}

void NegativeReaction::InvokeNegativeNoSound() {
  TellCat(&CatController::Negative);
  VibrationController::NopeVibration();
}

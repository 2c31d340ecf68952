/*
 * Passes named operations on to the spear's animator and its sound. Pull and Fire each set a
 * trigger, and Fire also simulates an event. Whether the idle sound may start depends on a flag
 * that SpearSelect sets and SpearDeselect clears.
 */
#include "minigames/chapters01_10/chapter09/spear.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(SpearController, Component);
REGISTER_CLASS(SpearSoundsController, Component);

void SpearController::Describe(ClassInfo<SpearController>& info) {
  info.Operation("Pull", &SpearController::Pull).Operation("Fire", &SpearController::Fire);
}

void SpearController::Pull() { Get<Animator>()->SetTrigger("Pull"); }

void SpearController::Fire() {
  Log::Info("Fire spear");
  Get<Animator>()->SetTrigger("Fire");
  Puzzle::Simulate("FireSpear");
}

void SpearSoundsController::Describe(ClassInfo<SpearSoundsController>& info) {
  info.Operation("SpearSelect", &SpearSoundsController::SpearSelect)
      .Operation("SpearDeselect", &SpearSoundsController::SpearDeselect)
      .Operation("TryToPlayLoop", &SpearSoundsController::TryToPlayLoop);
}

void SpearSoundsController::TryToPlayLoop() {
  Log::Info("TryToPlayLoop");
  // The flag counts only at the moment of the call: a later SpearDeselect does not by itself end a
  // sound already started.
  if (!selected) return;
  Log::Info("TryToPlayLoop1");
  SoundManager::instance->PlaySound(SoundItem::Spear_Idle_1, true, 1, 0);
}

/*
 * Forwards questions and requests to the level's manager singletons, with a fixed answer or no
 * action where one is absent.
 */
#include "scene/surroundings.h"

#include "level/cat/cat_controller.h"
#include "level/zones/zoom_zone_controller.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

bool IsAnyZoneOpen() { return ZoomZoneController::instance && ZoomZoneController::instance->isSomethingOpened(); }

// Without a UIManager the answer is true, whereas IsAnyZoneOpen answers false without its
// controller.
bool IsOnlyGameplayShown() { return !UIManager::instance || UIManager::instance->IsGameplayOnlyActive(); }

void PlaySceneSound(SoundItem sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

void TellCat(void (CatController::*reaction)()) {
  if (CatController::instance) (*CatController::instance.*reaction)();
}

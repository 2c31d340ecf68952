// `onward T...`: gets from the end of one level to whatever comes next, through the dialogs and cards between.
#include "engine/core/scene.h"
#include "level/level_manager.h"
#include "playtest/script.h"
#include "ui/dialogs/ui_manager.h"

namespace {

/// Between two looks at the screen; longer than any gap between a dialog and the next.
constexpr double kGlanceSeconds = 1.5;
constexpr int kMostGlances = 60;

bool IsInALevel() {
  return UIManager::instance && UIManager::instance->IsGameplayOnlyActive() && !LevelManager::isCurrentlyLoadingLevel &&
         !Scene::Find("LoadingPage");
}

bool TapFirstShown(Driver& driver, const Words& buttons) {
  for (size_t i = 0; i < buttons.Count(); ++i) {
    if (Scene::FindEvery(buttons[i]).size() != 1) continue;
    driver.TapAt(driver.Aim(buttons[i]));
    return true;
  }
  return false;
}

}  // namespace

PLAY_LINE(onward) {
  driver.WaitUntil([] { return !IsInALevel(); }, "the level to be left");
  for (int glance = 0; glance < kMostGlances; ++glance) {
    driver.Wait(kGlanceSeconds);
    if (driver.Holds("dialog AllLevelsCompletedDialog")) return;
    if (!TapFirstShown(driver, words) && IsInALevel()) return;
  }
  driver.Run("expect dialog AllLevelsCompletedDialog");
}

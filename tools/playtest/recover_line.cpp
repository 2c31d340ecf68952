// `recover`: from wherever the monkey has left the game, into a level, by the back key and the buttons that lead on.
#include "engine/core/scene.h"
#include "level/level_order.h"
#include "platform/cards/service_card.h"
#include "playtest/level_play.h"
#include "playtest/script.h"
#include "playtest/widget_targets.h"
#include "ui/dialogs/ui_manager.h"

namespace {

constexpr int kMostTries = 60;
/// What was last pressed may take this long to show.
constexpr double kLookSeconds = 0.6;
constexpr double kPageTurnSeconds = 1.5;
/// For the screens that the back key does not leave, such as the level-done dialog with its video on offer and the
/// consent card, which takes only an answer.
constexpr const char* kWaysOn[] = {"CloseAd", "ContinueToGame", "SkipStory", "NextLine",   "TutorialContinue",
                                   "Collect", "Continue",       "MissOut",   "GeneralAds", "Decline"};

bool ShowsOnly(DialogIDs dialog) {
  return UIManager::instance && UIManager::instance->IsThisDialogOnlyActive(dialog) && !Scene::Find<ServiceCard>() &&
         !Scene::Find("LoadingPage");
}

bool IsPlaying() {
  return ShowsOnly(DialogIDs::GamePlayMenu) && TakesInput() && !LevelOrder::instance->HasLevelEnded();
}

void TapIfThere(Driver& driver, const char* name) {
  const auto buttons = Scene::FindEvery(name);
  for (const Ref<SceneObject> button : buttons) {
    if (const auto point = button ? WidgetScreenPoint(*button) : std::nullopt) {
      driver.TapAt(*point);
    } else if (button && buttons.size() == 1) {
      // The book's tabs lie in the world.
      driver.TapAt(driver.Aim(name));
    }
  }
}

void TryToGoOn(Driver& driver, bool byKey) {
  if (Scene::Name() == "QuitScene") {
    driver.Run("restart");
  } else if (ShowsOnly(DialogIDs::MainMenu)) {
    TapIfThere(driver, "MainPlayButton");
    driver.Wait(kPageTurnSeconds);
    TapIfThere(driver, "PlaySection/Play");
  } else if (!byKey) {
    for (const char* button : kWaysOn) TapIfThere(driver, button);
  } else if (!ShowsOnly(DialogIDs::GamePlayMenu)) {
    driver.Run("key back");
  }
}

}  // namespace

PLAY_LINE(recover) {
  for (int tries = 0; tries < kMostTries; ++tries) {
    const bool wasPlaying = IsPlaying();
    if (!wasPlaying) TryToGoOn(driver, tries % 2 == 0);
    driver.Wait(kLookSeconds);
    if (wasPlaying && IsPlaying()) return;
  }
  std::string found;
  Evaluate(driver, Words::Split("dialog GamePlayMenu"), found);
  throw PlayError("there is no way into a level; " + found);
}

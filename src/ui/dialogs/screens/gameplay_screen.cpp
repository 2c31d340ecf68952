/*
 * Runs what happens when the gameplay screen appears and goes away. Enabling it starts the
 * gameplay mix, a fade and a wait for loading to end, after which the level's hint event, task
 * update and entry sound go out; disabling it ends the mix and hides the canvas at once. The Back
 * key is handled in two halves, press and release, which share startedEscapeHere.
 */
#include "ui/dialogs/screens/gameplay_screen.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/group.h"
#include "level/hints/help_dialog.h"
#include "level/hints/hint_manager.h"
#include "level/single_level.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/dialogs/screens/loading_panel.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr double kEntryDelay = 0.2;

}  // namespace

REGISTER_CLASS(GameplayScreen, Component);

void GameplayScreen::Describe(ClassInfo<GameplayScreen>& info) {
  info.Field("helpButton", &GameplayScreen::helpButton)
      .Field("settingsButton", &GameplayScreen::settingsButton)
      .Field("coinBalanceButton", &GameplayScreen::coinBalanceButton)
      .Field("exitZoomZoneButton", &GameplayScreen::exitZoomZoneButton)
      .Field("gameplayCanvasGroup", &GameplayScreen::gameplayCanvasGroup)
      .Field("blockGameplayButtons", &GameplayScreen::blockGameplayButtons)
      .Field("disableTutButton", &GameplayScreen::disableTutButton);
  info.Operation("VideoWatchedForSkip", &GameplayScreen::VideoWatchedForSkip)
      .Operation("WatchVideoForMiniSkip", &GameplayScreen::WatchVideoForMiniSkip);
}

void GameplayScreen::OnStart() {
  InputManager::instance->systemBackDownButton.Add(this, &GameplayScreen::GamePlaySystemBackDown);
  InputManager::instance->systemBackButton.Add(this, &GameplayScreen::GamePlaySystemBack);
}

void GameplayScreen::OnEnable() {
  disableTutButton->SetActive(false);
  MixerController::instance->GamePlayStarted();
  Run(AnimateGameplayCanvas(true));
  // The exchange uses up the request, so the next enabling does not repeat it. isKeypadNext still
  // holds what the last MiniGameOpen was given, so that opening is played again in the same kind.
  if (std::exchange(*skipOnEnable, false)) MiniGameOpen(isKeypadNext);
  Run(CheckLevelEntry());
  if (blockGameplayButtons) blockGameplayButtons->SetActive(true);
}

void GameplayScreen::OnDisable() {
  if (MixerController::instance) MixerController::instance->GamePlayEnded();
  // Going to zero without a fade also means that the next showing starts from an invisible canvas.
  gameplayCanvasGroup->alpha = 0;
  if (blockGameplayButtons) blockGameplayButtons->SetActive(false);
}

// Each press overwrites the answer, so one made over a dialog also wipes out what an earlier press
// left.
void GameplayScreen::GamePlaySystemBackDown() { startedEscapeHere = UIManager::instance->IsGameplayOnlyActive(); }

void GameplayScreen::GamePlaySystemBack() {
  // A press that closed some other dialog must not go on to open the settings, nor may one while their button is
  // switched off, as it is once the level has ended.
  if (std::exchange(startedEscapeHere, false) && UIManager::instance->IsGameplayOnlyActive() &&
      settingsButton->interactable) {
    UIManager::showDialog.Raise(DialogIDs::SettingsDialog);
  }
}

// A keypad is only remembered here; HelpDialog hears of the other mini games alone, both on
// opening and on closing.
void GameplayScreen::MiniGameOpen(bool isKeypadHint) {
  isKeypadNext = isKeypadHint;
  if (!isKeypadHint && HelpDialog::instance) HelpDialog::instance->MiniGameShown();
}

void GameplayScreen::MiniGameClose(bool isKeypad) {
  if (!isKeypad && HelpDialog::instance) HelpDialog::instance->MiniGameClosed();
}

void GameplayScreen::VideoWatchedForSkip() { HintManager::instance->SkipMiniGameClicked(); }

Routine GameplayScreen::AnimateGameplayCanvas(bool show) {
  // The lambda may hold show by reference because the parameter lives in this routine's frame
  // until the wait is over.
  co_await Over(kFadeSeconds, [&](float t) { gameplayCanvasGroup->alpha = show ? t : 1 - t; });
}

Routine GameplayScreen::CheckLevelEntry() {
  co_await Seconds(kEntryDelay);
  // The answer is taken before the wait and the flag is cleared after it. Coming back to the
  // screen without a new load therefore raises no second LEVEL_STARTED_EVENT.
  const bool isNewLoad = LoadingPanel::loadingWasShown;
  co_await Until([] { return !LoadingPanel::loadingShown; });
  if (isNewLoad) {
    ReactionController::instance->hint.Raise("LEVEL_STARTED_EVENT", CompletionType::Normal);
    Log::Info("LEVEL_STARTED_EVENT");
  }
  LoadingPanel::loadingWasShown = false;
  // This and the entry sound run on every entry, new load or not, and only once loading is over,
  // as the level is read here without a test.
  ReactionController::instance->CalculateAndInvokeTaskChanged("GamePlayEnabled");
  SoundManager::instance->EnteredLevel(SingleLevelController::instance->level->levelWorld);
}

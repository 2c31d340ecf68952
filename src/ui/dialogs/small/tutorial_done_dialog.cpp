/*
 * Ends the tutorial: enabling the dialog records completion, grants the reward and schedules the
 * game services sign-in. Disabling it makes sure the sign-in has started, whether or not the timer
 * has fired. CloseDialog hands control to LevelOrder.
 */
#include "ui/dialogs/small/tutorial_done_dialog.h"

#include "economy/wallet/economy_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/input/input_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/mixer_controller.h"

namespace {

constexpr float kFanfareSeconds = 3.5f;
// Half a second longer than the 3.5 seconds for which the music is blocked, so the sign-in starts
// after the fanfare.
constexpr double kSignInDelay = 4;

}  // namespace

REGISTER_CLASS(TutorialDoneDialog, Component);

void TutorialDoneDialog::Describe(ClassInfo<TutorialDoneDialog>& info) {
  info.Field("rewardTextMeshPro", &TutorialDoneDialog::rewardTextMeshPro)
      .Field("tutorialRewardItem", &TutorialDoneDialog::tutorialRewardItem)
      .Field("catSpineAnim", &TutorialDoneDialog::catSpineAnim);
  info.Operation("CloseDialog", &TutorialDoneDialog::CloseDialog)
      .Operation("ReturnToIdle", &TutorialDoneDialog::ReturnToIdle);
}

void TutorialDoneDialog::OnEnable() {
  Prefs::SetString("TutorialDisabled", "aa");
  EventLoggingController::instance->LogTutorialCompleted();
  if (rewardTextMeshPro) rewardTextMeshPro->text = fmt::format("+{}", tutorialRewardItem->FirstAmount());
  // Granted on enabling, not on closing, so the player has the reward however the dialog ends.
  EconomyManager::instance->RewardItem(tutorialRewardItem);
  InputManager::instance->systemBackButton.Add(this, &TutorialDoneDialog::CloseDialog);
  MixerController::instance->BlockMusicForSeconds(kFanfareSeconds);
  CallAfter("LogInToGameServices", kSignInDelay, &TutorialDoneDialog::LogInToGameServices);
}

void TutorialDoneDialog::OnDisable() {
  MixerController::instance->LevelDoneActive(false);
  // Pairs with the Add in OnEnable; without it the back key would still call a disabled dialog.
  InputManager::instance->systemBackButton.Remove(this);
  // Closed after five seconds, the sign-in has started and only completion is reported. Closed
  // after two, the timer is cancelled and the sign-in starts now, so it is neither lost nor run
  // twice.
  if (logInStarted) return GameServicesController::instance->TutorialCompleted();
  CancelCall("LogInToGameServices");
  LogInToGameServices();
}

void TutorialDoneDialog::LogInToGameServices() {
  Log::Info("LogInToGameServices");
  // Set by the timer and by OnDisable alike, as both come through here.
  logInStarted = true;
  GameServicesController::instance->Initialize();
}

void TutorialDoneDialog::CloseDialog() {
  // The back key is still bound while the dialog fades; a second press would jump a level.
  if (UIManager::instance->IsOpen(DialogIDs::TutorialCompleteDialog))
    LevelOrder::instance->LevelCompletedDialogClosed();
}

void TutorialDoneDialog::ReturnToIdle() { catSpineAnim->SetAnimation(0, "Cat_Idle_5_Tutorial", true); }

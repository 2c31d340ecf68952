/*
 * Carries out the answers given in the confirmation dialogs. The classes are independent of one
 * another: each one's operation changes game state through a controller, a pref or a shared flag,
 * and most then move on by a dialog event or a scene load.
 */
#include "ui/dialogs/small/confirmations.h"

#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "level/hints/hint_hand_controller.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/device/notifications_manager.h"
#include "services/gameservices/saves/save_load_controller.h"
#include "ui/dialogs/screens/level_done_dialog.h"
#include "ui/dialogs/ui_manager.h"

namespace {

// Marks Constants::tempActiveSlot as naming no slot; 0 is a real slot, so it cannot serve for
// this.
constexpr int kNoSlot = -1;

}  // namespace

REGISTER_CLASS(QuitDialog, Component);

void QuitDialog::Describe(ClassInfo<QuitDialog>& info) { info.Operation("YesButton", &QuitDialog::YesButton); }

void QuitDialog::YesButton() {
  // Runs before the scene is loaded, while this dialog is still there to do it. Without a
  // notifications manager, quitting simply goes on.
  if (NotificationsManager::instance) NotificationsManager::instance->CheckAndScheduleAllNotifications();
  Scene::Load("QuitScene");
}

REGISTER_CLASS(RestartLevelDialog, Component);

void RestartLevelDialog::Describe(ClassInfo<RestartLevelDialog>& info) {
  info.Operation("YesButton", &RestartLevelDialog::YesButton);
}

void RestartLevelDialog::YesButton() {
  // A refusal returns before anything is raised, so the confirmation stays open and the level is
  // untouched.
  if (!LevelOrder::CanLeaveLevel()) return;
  UIManager::ReplaceDialog(DialogIDs::ConfirmRestartDialog, DialogIDs::GamePlayMenu);
  LevelOrder::instance->ForceRestartLevel();
}

REGISTER_CLASS(ResetProgressDialog, Component);

void ResetProgressDialog::Describe(ClassInfo<ResetProgressDialog>& info) {
  info.Operation("YesButton", &ResetProgressDialog::YesButton)
      .Operation("NoButtonClicked", &ResetProgressDialog::NoButtonClicked);
}

void ResetProgressDialog::YesButton() {
  LevelOrder::instance->ResetLevelProgress();
  // Yes and No end the same way, back in the main settings; Yes only resets first.
  NoButtonClicked();
}

void ResetProgressDialog::NoButtonClicked() {
  UIManager::ReplaceDialog(DialogIDs::ResetProgressDialog, DialogIDs::MainSettings);
}

REGISTER_CLASS(ReplaceProgressDialog, Component);

void ReplaceProgressDialog::Describe(ClassInfo<ReplaceProgressDialog>& info) {
  info.Operation("YesButtonClick", &ReplaceProgressDialog::YesButtonClick);
}

void ReplaceProgressDialog::YesButtonClick() {
  // With no slot chosen, nothing is written.
  if (Constants::tempActiveSlot == kNoSlot) return;
  SaveLoadController::instance->SaveGameToFileSlot(Constants::tempActiveSlot, false);
}

REGISTER_CLASS(DisableStoryDialog, Component);

void DisableStoryDialog::Describe(ClassInfo<DisableStoryDialog>& info) {
  info.Operation("YesButton", &DisableStoryDialog::YesButton);
}

void DisableStoryDialog::YesButton() {
  // The pref is the lasting record, while the flag below takes effect at once in the running game.
  Prefs::SetString("storyDialogsDisabled", "aaa");
  Constants::storyDialogsEnabled = false;
  UIManager::closeDialog.Raise(DialogIDs::DisableStoryDialog);
}

REGISTER_CLASS(DisableTutorialDialog, Component);

void DisableTutorialDialog::Describe(ClassInfo<DisableTutorialDialog>& info) {
  info.Operation("DisableTutorial", &DisableTutorialDialog::DisableTutorial);
}

void DisableTutorialDialog::DisableTutorial() {
  // TutorialDoneDialog writes the same key and text, so skipping and finishing the tutorial leave
  // the same mark here.
  Prefs::SetString("TutorialDisabled", "aa");
  LevelDoneDialog::showTutorialFinished = true;
  Constants::tutorialActive = false;
  HintHandController::instance->StopHint();
}

/*
 * Runs the full settings panel, both as a dialog and as a page of the book. FullSettings holds the
 * shared work: on enable it draws its switches from state kept elsewhere, in SoundManager,
 * VibrationController, ResolutionController and the stored prefs, and a toggle changes that state
 * before the icons are redrawn. Links to other dialogs go through UIManager::ReplaceDialog, while
 * outside services are reached through GameDetails and the controllers. The two subclasses add
 * only what differs, so a change to FullSettings reaches both.
 */
#include "ui/dialogs/settings/main_settings_dialog.h"

#include "economy/remote/firebase_custom_controller.h"
#include "engine/assets/describe.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/consent/gdpr_controller.h"
#include "services/gameservices/game_details.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/dialogs/small/intro_dummy_dialog.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/effects/resolution_controller.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_controller.h"

namespace {

// Holds 1 for easy; RefreshDiff takes any other number as normal.
constexpr const char* kEasyModeKey = "EasyModeOn";

// Closes MainSettings by id whichever subclass is running, the book page included, since both
// inherit the callers.
void LeaveFor(DialogIDs next) { UIManager::ReplaceDialog(DialogIDs::MainSettings, next); }

}  // namespace

REGISTER_CLASS(FullSettings, SoundSwitches);

void FullSettings::Describe(ClassInfo<FullSettings>& info) {
  info.Field("gameDetails", &FullSettings::gameDetails)
      .Field("vibrationOn", &FullSettings::vibrationOn)
      .Field("vibrationOff", &FullSettings::vibrationOff)
      .Field("fullscreenOn", &FullSettings::fullscreenOn)
      .Field("fullscreenOff", &FullSettings::fullscreenOff)
      .Field("easyDiff", &FullSettings::easyDiff)
      .Field("normalDiff", &FullSettings::normalDiff)
      .Field("easyDiffCheck", &FullSettings::easyDiffCheck)
      .Field("normalDiffCheck", &FullSettings::normalDiffCheck)
      .Field("diffPanel", &FullSettings::diffPanel);
  // The strings are the names that content binds to, so renaming a method is harmless but changing
  // its string is not. CloseIntro stays listed although its body is empty.
  info.Operation("ToggleVibration", &FullSettings::ToggleVibration)
      .Operation("ToggleFullscreen", &FullSettings::ToggleFullscreen)
      .Operation("FullscreenModeChanged", &FullSettings::FullscreenModeChanged)
      .Operation("RefreshDiff", &FullSettings::RefreshDiff)
      .Operation("DifficultyButton", &FullSettings::DifficultyButton)
      .Operation("DiffPanelClicked", &FullSettings::DiffPanelClicked)
      .Operation("EasyClicked", &FullSettings::EasyClicked)
      .Operation("NormalClicked", &FullSettings::NormalClicked)
      .Operation("Language", &FullSettings::Language)
      .Operation("Credits", &FullSettings::Credits)
      .Operation("ResetProgress", &FullSettings::ResetProgress)
      .Operation("ShowIntro", &FullSettings::ShowIntro)
      .Operation("CloseIntro", &FullSettings::CloseIntro)
      .Operation("RateGame", &FullSettings::RateGame)
      .Operation("PrivacyPolicy", &FullSettings::PrivacyPolicy)
      .Operation("MoreGames", &FullSettings::MoreGames)
      .Operation("SaveProgress", &FullSettings::SaveProgress)
      .Operation("LoadProgress", &FullSettings::LoadProgress);
}

// Redraws every switch because the values live outside the panel and may have changed while it was
// disabled. RefreshDiff does more than draw: it also reloads Constants::easyModeOn.
void FullSettings::OnEnable() {
  ShowSoundAndMusic();
  ShowSwitch(VibrationController::vibrationOn, vibrationOn, vibrationOff);
  FullscreenModeChanged();
  RefreshDiff();
}

void FullSettings::ToggleVibration() {
  // Worked out once, before anything is written, so the manager, the static flag and the icons get
  // the same value. Starting from true, all three receive false and the vibrationOff icon shows.
  const bool on = !VibrationController::vibrationOn;
  SoundManager::instance->SetVibration(on);
  VibrationController::vibrationOn = on;
  ShowSwitch(on, vibrationOn, vibrationOff);
}

void FullSettings::ToggleFullscreen() {
  ResolutionController::instance->ToggleFullscreen();
  FullscreenModeChanged();
}

// Only draws, and never switches the mode itself, so it can also be bound on its own to follow a
// change made elsewhere.
void FullSettings::FullscreenModeChanged() {
  ShowSwitch(ResolutionController::isFullscreen, fullscreenOn, fullscreenOff);
}

void FullSettings::RefreshDiff() {
  // The stored number is the source of truth and overwrites the flag in Constants. A stored 1
  // gives true; 0 or 2 gives false, which shows the normal icons.
  Constants::easyModeOn = Prefs::GetInt(kEasyModeKey) == 1;
  ShowSwitch(Constants::easyModeOn, easyDiff, normalDiff);
  ShowSwitch(Constants::easyModeOn, easyDiffCheck, normalDiffCheck);
}

void FullSettings::ChooseDifficulty(bool easy) {
  // Must be stored before RefreshDiff, which reads the value back. Choosing easy stores 1, reads
  // 1, sets easyModeOn and shows easyDiff with its check; the other order would redraw the old
  // choice.
  Prefs::SetInt(kEasyModeKey, easy ? 1 : 0);
  RefreshDiff();
  diffPanel->SetActive(false);
}

void FullSettings::Language() { LeaveFor(DialogIDs::ChooseLanguageDialog); }

void FullSettings::Credits() { LeaveFor(DialogIDs::CreditsInfoDialog); }

void FullSettings::ResetProgress() { LeaveFor(DialogIDs::ResetProgressDialog); }

void FullSettings::ShowIntro() {
  // Set before the dialog is swapped, because IntroDummyDialog::CloseIntro reads this flag to
  // decide whether to bring the settings back or to go on with the game.
  IntroDummyDialog::isFromSettings = true;
  LeaveFor(DialogIDs::IntroDummyDialog);
}

void FullSettings::RateGame() { gameDetails->RateTheGame(true); }

void FullSettings::PrivacyPolicy() { gameDetails->OpenPrivacy(); }

void FullSettings::MoreGames() { gameDetails->MoreGames(); }

void FullSettings::SaveProgress() { GameServicesController::instance->SaveGameProgress(); }

void FullSettings::LoadProgress() { GameServicesController::instance->LoadGameProgress(); }

REGISTER_CLASS(MainSettingsDialog, FullSettings);

void MainSettingsDialog::Describe(ClassInfo<MainSettingsDialog>& info) {
  info.Field("saveButton", &MainSettingsDialog::saveButton)
      .Field("loadButton", &MainSettingsDialog::loadButton)
      .Field("manageObject", &MainSettingsDialog::manageObject);
  info.Operation("ManageConsent", &MainSettingsDialog::ManageConsent);
}

void MainSettingsDialog::OnStart() {
  instance = this;
  // UIManager and TutorialDoneDialog call Initialize too, so it may already have run by the time
  // this dialog starts.
  GameServicesController::instance->Initialize();
}

void MainSettingsDialog::OnEnable() {
  // Both conditions must hold: with a form available but no remote requirement, the consent entry
  // stays hidden.
  manageObject->SetActive(GDPRController::isFormAvailable &&
                          FirebaseCustomController::revoke_consent_settings_required);
  saveButton->SetActive(true);
  loadButton->SetActive(true);
  // This override replaces the base version, so the shared switches are drawn only through this
  // explicit call.
  FullSettings::OnEnable();
}

void MainSettingsDialog::ManageConsent() { GDPRController::instance->ShowFormFromSettings(); }

// Has no OnEnable of its own, so the one in FullSettings runs directly, without the consent, save
// and load objects of MainSettingsDialog.
REGISTER_CLASS(BookMainSettingsDialog, FullSettings);

void BookMainSettingsDialog::Describe(ClassInfo<BookMainSettingsDialog>& info) {
  info.Operation("GiveFeedback", &BookMainSettingsDialog::GiveFeedback);
}

void BookMainSettingsDialog::GiveFeedback() { gameDetails->GiveFeedback(); }

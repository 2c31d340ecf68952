/*
 * Times the intro, silences the music for as long as the dialog is enabled, and then returns to
 * the settings or continues into the game.
 */
#include "ui/dialogs/small/intro_dummy_dialog.h"

#include "engine/assets/describe.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/sound_manager.h"

namespace {

constexpr double kIntroSeconds = 23;

/// Leaves the stored setting alone.
void SwitchMusic(bool on) {
  SoundManager::musicOn = on;
  MixerController::instance->SoundSettingsChanged();
}

}  // namespace

REGISTER_CLASS(IntroDummyDialog, Component);

void IntroDummyDialog::Describe(ClassInfo<IntroDummyDialog>& info) {
  info.Operation("CloseIntro", &IntroDummyDialog::CloseIntro);
}

void IntroDummyDialog::OnEnable() {
  Log::Error("SHOW INTRO 2");
  // Remembered before the switch-off, so that OnDisable does not turn on music the player had
  // turned off.
  musicWasOn = SoundManager::musicOn;
  if (musicWasOn) SwitchMusic(false);
  CallAfter("CloseIntro", kIntroSeconds, &IntroDummyDialog::CloseIntro);
}

void IntroDummyDialog::OnDisable() {
  // The dialog may close before the 23 seconds are up; a timer left running would call CloseIntro
  // again.
  CancelCall("CloseIntro");
  if (musicWasOn) SwitchMusic(true);
}

void IntroDummyDialog::CloseIntro() {
  Log::Info("CloseIntro: {}", *isFromSettings);
  Log::Error("SHOW INTRO 3");
  if (isFromSettings) return UIManager::ReplaceDialog(DialogIDs::IntroDummyDialog, DialogIDs::MainSettings);
  UIManager::instance->ContinueAfterIntro();
  UIManager::closeDialog.Raise(DialogIDs::IntroDummyDialog);
}

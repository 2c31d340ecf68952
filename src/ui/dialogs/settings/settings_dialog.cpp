/*
 * Drives the sound and music switches shared by the settings panels, and the small settings dialog
 * built on them. A toggle passes the opposite of SoundManager's current flag to the manager, then
 * redraws both icon pairs from the flags. SettingsDialog hides the settings button while it is
 * enabled and moves on by raising dialog ids through UIManager.
 */
#include "ui/dialogs/settings/settings_dialog.h"

#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(SoundSwitches, Component);

void SoundSwitches::Describe(ClassInfo<SoundSwitches>& info) {
  info.Field("soundOn", &SoundSwitches::soundOn)
      .Field("soundOff", &SoundSwitches::soundOff)
      .Field("musicOn", &SoundSwitches::musicOn)
      .Field("musicOff", &SoundSwitches::musicOff);
  info.Operation("ToggleSound", &SoundSwitches::ToggleSound).Operation("ToggleMusic", &SoundSwitches::ToggleMusic);
}

void SoundSwitches::ToggleSound() {
  SoundManager::instance->SetSound(!SoundManager::soundOn);
  // Reads the manager's flag again instead of assuming the new value, so the icons show whatever
  // SetSound left there.
  ShowSoundAndMusic();
}

void SoundSwitches::ToggleMusic() {
  SoundManager::instance->SetMusic(!SoundManager::musicOn);
  ShowSoundAndMusic();
}

// Keeps the two icons opposite: with on false, onIcon is hidden and offIcon shown. An empty
// reference is skipped, so a panel may have just one icon of a pair, or neither.
void SoundSwitches::ShowSwitch(bool on, Ref<SceneObject> onIcon, Ref<SceneObject> offIcon) {
  if (onIcon) onIcon->SetActive(on);
  if (offIcon) offIcon->SetActive(!on);
}

void SoundSwitches::ShowSoundAndMusic() {
  ShowSwitch(SoundManager::soundOn, soundOn, soundOff);
  ShowSwitch(SoundManager::musicOn, musicOn, musicOff);
}

REGISTER_CLASS(SettingsDialog, SoundSwitches);

void SettingsDialog::Describe(ClassInfo<SettingsDialog>& info) {
  info.Field("settingsButton", &SettingsDialog::settingsButton);
  info.Operation("HomeButtonClicked", &SettingsDialog::HomeButtonClicked)
      .Operation("OpenMainSettings", &SettingsDialog::OpenMainSettings)
      .Operation("OpenQuitDialog", &SettingsDialog::OpenQuitDialog);
}

void SettingsDialog::OnEnable() {
  settingsButton->SetActive(false);
  ShowSoundAndMusic();
}

void SettingsDialog::OnDisable() {
  // Undoes what OnEnable did to the button, skipping an empty reference.
  if (settingsButton) settingsButton->SetActive(true);
}

void SettingsDialog::HomeButtonClicked() {
  // When Home does not leave, the settings stay open over the level.
  if (!LevelOrder::CanLeaveLevel()) return;
  LevelOrder::instance->ExitNotFinishedLevel();
  // The gameplay menu is closed as well, since its level has just been left.
  for (const DialogIDs id : {DialogIDs::SettingsDialog, DialogIDs::GamePlayMenu}) UIManager::closeDialog.Raise(id);
}

void SettingsDialog::OpenMainSettings() {
  UIManager::ReplaceDialog(DialogIDs::SettingsDialog, DialogIDs::MainSettings);
}

void SettingsDialog::OpenQuitDialog() {
  UIManager::ReplaceDialog(DialogIDs::SettingsDialog, DialogIDs::QuitGameDialog);
}

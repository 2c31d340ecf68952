// The sound and music switches, and the small settings dialog that opens over a level.
#pragma once

#include "engine/core/component.h"

/// What every settings panel has.
class SoundSwitches : public Component {
 public:
  static void Describe(ClassInfo<SoundSwitches>& info);

  void ToggleSound();
  void ToggleMusic();

 protected:
  static void ShowSwitch(bool on, Ref<SceneObject> onIcon, Ref<SceneObject> offIcon);
  void ShowSoundAndMusic();

 private:
  Ref<SceneObject> soundOn, soundOff, musicOn, musicOff;
};

class SettingsDialog : public SoundSwitches {
 public:
  static void Describe(ClassInfo<SettingsDialog>& info);

  void OnEnable() override;
  void OnDisable() override;

  void HomeButtonClicked();
  void OpenMainSettings();
  void OpenQuitDialog();

 private:
  Ref<SceneObject> settingsButton;
};

// The full settings: as a dialog, and as a page of the book.
#pragma once

#include "ui/dialogs/settings/settings_dialog.h"

class GameDetails;

/// What the dialog and the page have in common.
class FullSettings : public SoundSwitches {
 public:
  static void Describe(ClassInfo<FullSettings>& info);

  void OnEnable() override;

  void ToggleVibration();
  void ToggleFullscreen();
  void FullscreenModeChanged();

  void RefreshDiff();
  void DifficultyButton() { diffPanel->SetActive(true); }
  void DiffPanelClicked() { diffPanel->SetActive(false); }
  void EasyClicked() { ChooseDifficulty(true); }
  void NormalClicked() { ChooseDifficulty(false); }

  void Language();
  void Credits();
  void ResetProgress();
  void ShowIntro();
  /// The intro's own dialog brings the settings back, so nothing is left to do here.
  void CloseIntro() {}

  void RateGame();
  void PrivacyPolicy();
  void MoreGames();
  void SaveProgress();
  void LoadProgress();

 protected:
  Ref<GameDetails> gameDetails;

 private:
  void ChooseDifficulty(bool easy);

  Ref<SceneObject> vibrationOn, vibrationOff, fullscreenOn, fullscreenOff;
  Ref<SceneObject> easyDiff, normalDiff, easyDiffCheck, normalDiffCheck, diffPanel;
};

class MainSettingsDialog : public FullSettings {
 public:
  static void Describe(ClassInfo<MainSettingsDialog>& info);
  /// Empty until the dialog has been shown once.
  static inline Instance<MainSettingsDialog> instance;

  void OnEnable() override;
  void OnStart() override;

  void ManageConsent();

 private:
  Ref<SceneObject> saveButton, loadButton, manageObject;
};

class BookMainSettingsDialog : public FullSettings {
 public:
  static void Describe(ClassInfo<BookMainSettingsDialog>& info);
  static inline Instance<BookMainSettingsDialog> instance;

  void OnStart() override { instance = this; }

  void GiveFeedback();
};

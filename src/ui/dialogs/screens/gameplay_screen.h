// GameplayScreen: the buttons that lie over a level while it is played.
#pragma once

#include "engine/core/component.h"

class Button;
class Group;

class GameplayScreen : public Component {
 public:
  static void Describe(ClassInfo<GameplayScreen>& info);
  /// Empty until the screen has been shown once.
  static inline Instance<GameplayScreen> instance;
  /// Left by a mini-game that opened before the screen existed.
  static inline Static<bool> skipOnEnable{false}, isKeypadNext{false};

  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void MiniGameOpen(bool isKeypadHint);
  void MiniGameClose(bool isKeypad);
  void VideoWatchedForSkip();
  /// Skips are offered by the help dialog, so this button has nothing to do.
  void WatchVideoForMiniSkip() {}
  Routine AnimateGameplayCanvas(bool show);

  Ref<Button> helpButton, settingsButton, coinBalanceButton, exitZoomZoneButton;

 private:
  void GamePlaySystemBackDown();
  void GamePlaySystemBack();
  Routine CheckLevelEntry();

  Ref<Group> gameplayCanvasGroup;
  Ref<SceneObject> blockGameplayButtons, disableTutButton;
  bool startedEscapeHere = false;
};

// LoadingPanel: the page that turns over the screen while a level loads.
#pragma once

#include "engine/core/component.h"

class Animator;

class LoadingPanel : public Component {
 public:
  static void Describe(ClassInfo<LoadingPanel>& info);
  static inline Instance<LoadingPanel> instance;
  /// The game counts as loading until the first level is ready.
  static inline Static<bool> loadingShown{true};
  /// There has been a load since the player last entered a level.
  static inline Static<bool> loadingWasShown{false};

  void OnCreate() override { instance = this; }
  void OnStart() override;

  void ShowLoading();
  /// The first time in a run it may stop at a Continue button that leads to an advertisement.
  void HideLoading();
  void ContinueButtonClicked();
  void LateUnblock();

 private:
  void TurnPageAway();
  void ShowContinue(bool shown);
  void BlockMenu(bool blocked);

  Ref<Animator> loadingBookAnimator;
  Ref<SceneObject> mainMenuBlock, sideMenuBlockCollider;
  Ref<SceneObject> loadingObject, continueObject, loadingBlock;
  bool isFirstHide = true;
};

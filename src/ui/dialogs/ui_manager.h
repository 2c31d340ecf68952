// UIManager: the bus through which every dialog opens and closes, and the choice of what the player sees first.
#pragma once

#include "engine/core/component.h"
#include "ui/dialogs/bus/button_action.h"
#include "ui/dialogs/dialog_ids.h"

class Box;
class Canvas;
class Material;

class UIManager : public Component {
 public:
  using DialogEvent = Event<DialogIDs>;

  static void Describe(ClassInfo<UIManager>& info);
  static inline Instance<UIManager> instance;
  /// `UIManager::showDialog.Raise(DialogIDs::MainMenu)`: the only way to open or close a dialog.
  static inline Static<DialogEvent> showDialog, closeDialog;
  /// Closes one, then opens the other.
  static void ReplaceDialog(DialogIDs closing, DialogIDs opening);

  void OnCreate() override;
  void OnFrame() override;

  bool IsOpen(DialogIDs id) const;
  bool IsThisDialogOnlyActive(DialogIDs id) const { return openedDialogs.size() == 1 && openedDialogs.front() == id; }
  bool IsGameplayActive() const { return IsOpen(DialogIDs::GamePlayMenu); }
  bool IsGameplayOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::GamePlayMenu); }
  bool IsMainMenuOnlyActive() const { return IsThisDialogOnlyActive(DialogIDs::MainMenu); }

  void BlockGameplay(DialogIDs id) { gameplayBlock.Add(id); }
  void UnblockGameplay(DialogIDs id) { gameplayBlock.Remove(id); }
  /// Lifts the blocker whoever still asks for it, until the next one does.
  void UnblockGameplay();
  bool IsGameplayBlocked() const;
  void BlockBook(DialogIDs id) { bookBlock.Add(id); }
  void UnblockBook(DialogIDs id) { bookBlock.Remove(id); }

  void ShopIsOpening(ButtonAction::ShopOpenedFrom from);
  /// Closes every shop dialog and goes back to where the shop was opened from.
  void CloseShop();

  void ShowMainDialog();
  void FirstEntry();
  void CloseIntro();
  void ContinueAfterIntro();
  bool isFirstTimeUser() const { return firstTimeUser; }

  void FixCanvases();
  /// Keeps the side panels clear of a notch.
  void FixNotches();
  bool IsOldAndBig() const;
  int getSDKInt() const;

  /// In opening order.
  std::vector<DialogIDs> openedDialogs;
  DialogIDs lastOpenedDialog = DialogIDs::PauseDialog, lastClosedDialog = DialogIDs::PauseDialog;
  ButtonAction::ShopOpenedFrom shopOpenedFrom = ButtonAction::ShopOpenedFrom::MainMenu;
  DialogIDs tempLastDialog = DialogIDs::MainMenu;
  Ref<Material> grayscaleMatBattlePass;

 private:
  /// A shield that stands as long as some dialog asks for it.
  struct Block {
    void Add(DialogIDs id);
    void Remove(DialogIDs id);

    std::vector<DialogIDs> dialogs;
    Ref<SceneObject> blocker;
  };

  void DialogShown(DialogIDs id);
  void DialogClosed(DialogIDs id);
  void SetUpFirstRun();
  void SetUpReturningPlayer();
  void WatchFirstLoad();
  Routine StartOnboarding();
  void SetSideOffsets(float left, float right);

  Ref<SceneObject> gameplayBlocker, bookBlocker;
  Block gameplayBlock, bookBlock;

  bool testIntro = false;
  Ref<SceneObject> introObject, IntroCanvas;
  bool firstTimeUser = true, didActuallyStartLoading = false, introCurrentlyShown = false;

  std::vector<Ref<Canvas>> canvasesToFix;
  Ref<Box> middlePanel, mainPanelAssetBar, playModePanel, middlePanelBlock;
  static inline Static<Vec2> lastResolution;
  static inline Static<Rect> lastSafeArea;
};

// DialogInstance: the panel of one dialog. It answers the bus with its sound, shield, dim and animation.
#pragma once

#include "engine/core/component.h"
#include "ui/dialogs/dialog_ids.h"

class Button;

/// The panel's first child carries the animation; that child's first child is the content, which starts hidden.
class DialogInstance : public Component {
 public:
  static void Describe(ClassInfo<DialogInstance>& info);

  void Validate() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowDialog(DialogIDs id);
  void CloseDialog(DialogIDs id);
  bool IsDialogShown() const { return dialogShown; }
  /// It is on its way in or out.
  bool IsMoving() const;
  void SetDisableBlur(bool disable) { turnOffBlurOnDisable = disable; }
  /// Gives the keyboard's and the gamepad's focus to the preferred button.
  void SelectButton();

  DialogIDs dialogInstanceId = DialogIDs::PauseDialog;

 private:
  void PlayOpenSound() const;
  void PlayCloseSound() const;
  void AnimateOpening();
  void AnimateClosing();
  void SetBlur() const;
  bool ClosesOnEscape() const;

  bool controlEscapeButton = true, controlEscapeOnlyIfAlone = false;
  /// Opened after a close by Escape.
  std::vector<DialogIDs> openDialogsOnClose;
  bool playAnimation = true;
  bool UseBlur = false, turnOffBlurOnDisable = false;
  bool blockGameplay = true, blockBook = false;
  bool playOpenSound = true, playCloseSound = true;
  Ref<Button> preferredSelectedButton;

  bool dialogShown = false, dialogDisabled = false, didStartEscape = false;
};

// HelpDialog: the panel from which the player asks for a hint, or skips the level or the open puzzle.
#pragma once

#include <array>

#include "engine/core/component.h"

class UserInventory;

class HelpDialog : public Component {
 public:
  enum class ButtonState { Active, Missing, Disabled };

  static void Describe(ClassInfo<HelpDialog>& info);
  /// Set from construction on, as puzzles open before the dialog has ever been shown.
  static inline Instance<HelpDialog> instance;

  HelpDialog();
  void OnEnable() override;
  void OnDisable() override;

  void RefreshHelpDialog();
  void SetHintButton(ButtonState state);
  void SetSkipButton(ButtonState state);

  void MiniGameShown();
  void MiniGameClosed();
  /// The puzzle's section then stays until the dialog has closed.
  void SkipMiniCalled() { skipMiniCalled = true; }

 private:
  /// The places in `helpButtons`.
  enum Variant {
    kHint,
    kHintDisabled,
    kHintMissing,
    kSkip,
    kSkipMissing,
    kPuzzleSkip,
    kPuzzleSkipMissing,
    kSkipInTutorial,
    kVariantCount,
  };
  /// The places in `helpSections`.
  enum Section { kHintSection, kSkipSection, kPuzzleSection, kSectionCount };

  void ShowPuzzleSection(bool shown);
  void SetPuzzleSkipButton();

  std::array<Ref<SceneObject>, kVariantCount> helpButtons;
  std::array<Ref<SceneObject>, kSectionCount> helpSections;
  Ref<SceneObject> hintsBalance, hintsFreeBalance;
  Ref<SceneObject> normalHintIco, quillonHintIco;
  Ref<UserInventory> inventory;
  /// The in-level screen's button that opens this dialog.
  Ref<SceneObject> helpButton;

  bool skipMiniCalled = false;
  bool disableSkipMiniLater = false;
};

// The dialogs that lead into the live event: how far the player has yet to go, the invitation, and its second try.
#pragma once

#include "engine/core/component.h"

class Text;

class LiveOpsPreStartDialog : public Component {
 public:
  static void Describe(ClassInfo<LiveOpsPreStartDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void SetupDialog() { SetupDialogTextUnderRewardPanel(); }
  void SetupDialogTextUnderRewardPanel();
  /// The text has been set anew, placeholder and all.
  void TextLocalized();
  void CloseButton();
  void LiveOpsFinishedEvent() { CloseButton(); }

 private:
  /// "20" stands where the level's number goes.
  Ref<Text> contentText;
};

class LiveOpsEnteranceDialog : public Component {
 public:
  static void Describe(ClassInfo<LiveOpsEnteranceDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void OptInLiveOpsEvent();
  /// Asks once more.
  void CloseButton();
};

class LiveOpsEnteranceBackupDialog : public Component {
 public:
  static void Describe(ClassInfo<LiveOpsEnteranceBackupDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void OptInLiveOpsEvent();
  void CloseButton();

 private:
  bool optIn = false;
};

// The dialogs that ask "are you sure?". Their No buttons mostly need no code.
#pragma once

#include "engine/core/component.h"

class QuitDialog : public Component {
 public:
  static void Describe(ClassInfo<QuitDialog>& info);
  void YesButton();
};

class RestartLevelDialog : public Component {
 public:
  static void Describe(ClassInfo<RestartLevelDialog>& info);
  void YesButton();
};

class ResetProgressDialog : public Component {
 public:
  static void Describe(ClassInfo<ResetProgressDialog>& info);
  void YesButton();
  void NoButtonClicked();
};

/// Before a saved game is written over.
class ReplaceProgressDialog : public Component {
 public:
  static void Describe(ClassInfo<ReplaceProgressDialog>& info);
  void YesButtonClick();
};

class DisableStoryDialog : public Component {
 public:
  static void Describe(ClassInfo<DisableStoryDialog>& info);
  void YesButton();
};

class DisableTutorialDialog : public Component {
 public:
  static void Describe(ClassInfo<DisableTutorialDialog>& info);
  void DisableTutorial();
};

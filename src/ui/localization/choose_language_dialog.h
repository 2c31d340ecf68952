// The language picker: one button for each language, under its own name.
#pragma once

#include "engine/core/component.h"
#include "ui/dialogs/bus/gliding_scroll.h"

class Group;
class LanguagesSO;
class Text;

// While it is enabled the listed groups take no input. Disabling it makes them all interactable,
// whatever they were before.
class ChooseLanguageDialog : public Component {
 public:
  static void Describe(ClassInfo<ChooseLanguageDialog>& info);

  void OnEnable() override;
  void OnDisable() override { SetGroupsInteractable(true); }

  void SetUpLanguages();
  void SwitchLanguage(const std::string& language);

 private:
  void SetGroupsInteractable(bool interactable);

  /// With none, all that are on offer.
  std::vector<Ref<LanguagesSO>> languages;
  /// Its children are the buttons.
  Ref<SceneObject> holderLang;
  // May be empty; each entry must be set, as the loop over them does not test.
  std::vector<Ref<Group>> groupsToDisable;
};

// Knows its language only by ID and leaves the switch to the dialog, which then tells it whether
// to look chosen.
class LanguageButton : public Component {
 public:
  static void Describe(ClassInfo<LanguageButton>& info);

  void OnStart() override;

  void SetLangButton(Ref<LanguagesSO> language, Ref<ChooseLanguageDialog> languageDialog, bool isActive);
  void SetUpState(bool state);
  void ButtonClicked() { chooseLanguageDialog->SwitchLanguage(currentLanguageId); }

  // Holds until SetLangButton gives the button its own language; SwitchLanguage compares it with
  // the language in force.
  std::string currentLanguageId = "English";

 private:
  Ref<SceneObject> activeState, inactiveState;
  Ref<Text> langNameTxt, langName2Txt;
  Ref<ChooseLanguageDialog> chooseLanguageDialog;
};

class ScrollControllLanguages : public GlidingScroll {
 public:
  ScrollControllLanguages() : GlidingScroll(Axis::Vertical, kButtonPitch) {}

 private:
  // Static, because the base constructor receives it before any member of this class is
  // initialised.
  static constexpr float kButtonPitch = 320;
};

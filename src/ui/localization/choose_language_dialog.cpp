/*
 * Fills a row of ready-made buttons with languages and passes the player's choice to the language
 * manager. Enabling the dialog fills the list if needed, sets up the buttons and holds other
 * groups uninteractable. A click travels from the button to the dialog, then to the manager, and
 * the result comes back as the state of every button found.
 */
#include "ui/localization/choose_language_dialog.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "ui/localization/language_manager.h"
#include "ui/localization/scriptable_text_container.h"

REGISTER_CLASS(ChooseLanguageDialog, Component);

void ChooseLanguageDialog::Describe(ClassInfo<ChooseLanguageDialog>& info) {
  info.Field("languages", &ChooseLanguageDialog::languages)
      .Field("holderLang", &ChooseLanguageDialog::holderLang)
      .Field("groupsToDisable", &ChooseLanguageDialog::groupsToDisable);
  info.Operation("SwitchLanguage", &ChooseLanguageDialog::SwitchLanguage);
}

void ChooseLanguageDialog::OnEnable() {
  // The list taken here is kept, so later openings use it again.
  if (languages.empty()) languages = ScriptableTextContainer::instance->languagesSos;
  SetUpLanguages();
  SetGroupsInteractable(false);
}

void ChooseLanguageDialog::SetUpLanguages() {
  const std::string current = LanguageManager::StoredLanguage();
  Log::Info("currentLang: {}", current);
  // Goes by the buttons, not the languages: with 12 buttons and 10 languages the last two are
  // hidden, while languages beyond the last button are not shown. Each button that gets a language
  // must carry a LanguageButton.
  for (int i = 0; i < holderLang->ChildCount(); ++i) {
    const Ref<SceneObject> button = holderLang->Child(i);
    if (i < std::ssize(languages)) {
      button->Get<LanguageButton>()->SetLangButton(languages[i], this, languages[i]->languageID == current);
    } else {
      button->SetActive(false);
    }
  }
}

void ChooseLanguageDialog::SwitchLanguage(const std::string& language) {
  if (LanguageManager::instance) LanguageManager::instance->SwitchToLanguage(language);
  // A language that could not be read is not taken.
  const std::string chosen = LanguageManager::instance ? LanguageManager::StoredLanguage() : language;
  for (const Ref<LanguageButton> button : holderLang->GetAllBelow<LanguageButton>()) {
    // Every button is set, not just the one clicked, so that the earlier choice loses its mark.
    button->SetUpState(button->currentLanguageId == chosen);
  }
}

void ChooseLanguageDialog::SetGroupsInteractable(bool interactable) {
  for (const Ref<Group> group : groupsToDisable) group->interactable = interactable;
}

REGISTER_CLASS(LanguageButton, Component);

void LanguageButton::Describe(ClassInfo<LanguageButton>& info) {
  info.Field("activeState", &LanguageButton::activeState)
      .Field("inactiveState", &LanguageButton::inactiveState)
      .Field("langNameTxt", &LanguageButton::langNameTxt)
      .Field("langName2Txt", &LanguageButton::langName2Txt);
}

// A click goes to the dialog given in SetLangButton, so that must have been called before the
// first one.
void LanguageButton::OnStart() { Get<Button>()->onClick.Add(this, &LanguageButton::ButtonClicked); }

void LanguageButton::SetLangButton(Ref<LanguagesSO> language, Ref<ChooseLanguageDialog> languageDialog, bool isActive) {
  chooseLanguageDialog = languageDialog;
  // Both labels get the same name and reading direction, so the button reads alike whichever one
  // is visible.
  for (const Ref<Text> label : {langNameTxt, langName2Txt}) {
    label->text = language->nativeName;
    label->rightToLeft = language->isArab;
  }
  SetUpState(isActive);
  currentLanguageId = language->languageID;
}

void LanguageButton::SetUpState(bool state) {
  // Exactly one of the two objects is switched on.
  activeState->SetActive(state);
  inactiveState->SetActive(!state);
}

REGISTER_CLASS(ScrollControllLanguages, GlidingScroll);

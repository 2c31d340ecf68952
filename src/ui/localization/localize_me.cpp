/*
 * Keeps labels in step with the language. A LocalizeMe listens to its one ScriptableText and
 * rebuilds the label whenever that text is refreshed; an OnlyLocalizeFont listens to the
 * container's languageLoaded and changes the font alone. Both find their label through LabelOf and
 * choose the font in ApplyFont.
 */
#include "ui/localization/localize_me.h"

#include "engine/assets/describe.h"
#include "engine/text/lettering.h"
#include "engine/text/unicode.h"
#include "ui/localization/language_manager.h"
#include "ui/localization/scriptable_text.h"
#include "ui/localization/scriptable_text_container.h"

namespace {

/// A text on a canvas and one in the world are both lettering.
Lettering& LabelOf(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (auto* label = dynamic_cast<Lettering*>(component.get())) return *label;
  }
  throw ContentError("there is no Text or WorldText to localize");
}

// Lowers everything first, then raises characters: "PLAY the GAME" becomes "Play The Game" with
// everyWord and "Play the game" without. A space alone begins a new word.
std::string Capitalized(std::string_view text, bool everyWord) {
  std::string result;
  bool capital = true;
  for (const std::string& character : SplitCharacters(ToLowerCase(text))) {
    result += capital ? ToUpperCase(character) : character;
    capital = everyWord && character == " ";
  }
  return result;
}

std::string InCase(std::string text, LocalizeMe::CaseChange change) {
  using enum LocalizeMe::CaseChange;
  if (change == TO_UPPERCASE) return ToUpperCase(text);
  if (change == TO_LOWERCASE) return ToLowerCase(text);
  return change == NO_CHANGE ? text : Capitalized(text, change == CAPITAL_EVERY_WORD);
}

}  // namespace

REGISTER_CLASS(OnlyLocalizeFont, Component);

void OnlyLocalizeFont::Validate() { LabelOf(*object); }

void OnlyLocalizeFont::OnEnable() {
  ApplyFont();
  if (ScriptableTextContainer::instance) {
    ScriptableTextContainer::instance->languageLoaded.Add(this, &OnlyLocalizeFont::ApplyFont);
  }
}

void OnlyLocalizeFont::OnDisable() {
  if (ScriptableTextContainer::instance) ScriptableTextContainer::instance->languageLoaded.Remove(this);
}

void OnlyLocalizeFont::ApplyFont() {
  Lettering& label = LabelOf(*object);
  // Remembered once, before the first replacement, so that leaving a language with its own script
  // font brings the label's own font back.
  if (!originalFont) originalFont = label.font;
  if (!LanguageManager::instance) return;
  const Ref<Font> scriptFont = LanguageManager::instance->sTextContainer->ScriptFont();
  label.font = scriptFont ? scriptFont : *originalFont;
}

void LocalizeMe::ReplaceText::Describe(ClassInfo<ReplaceText>& info) {
  info.Field("code", &ReplaceText::code).Field("replaceText", &ReplaceText::replaceText);
}

REGISTER_CLASS(LocalizeMe, OnlyLocalizeFont);

void LocalizeMe::Describe(ClassInfo<LocalizeMe>& info) {
  info.Field("textContainer", &LocalizeMe::textContainer)
      .Field("replaceTexts", &LocalizeMe::replaceTexts)
      .Field("changeCaseType", &LocalizeMe::changeCaseType)
      .Field("didFinishLocalizationEvent", &LocalizeMe::didFinishLocalizationEvent);
  info.Operation("RefreshMe", &LocalizeMe::RefreshMe);
}

// Does not call the base version: the font is set by RefreshMe, which the bound text triggers on
// each language load.
void LocalizeMe::OnEnable() {
  if (!textContainer) return Log::Info("localize me");
  textContainer->RegisterNewListener(this);
  RefreshMe();
}

void LocalizeMe::OnDisable() {
  if (textContainer) textContainer->DeleteListener(this);
}

void LocalizeMe::Bind(Ref<ScriptableText> text) {
  // The old text must lose this listener before textContainer changes, since OnDisable unregisters
  // from whatever is bound at that moment.
  if (IsLive()) OnDisable();
  textContainer = text;
  if (IsLive()) OnEnable();
}

void LocalizeMe::RefreshMe() {
  if (!textContainer) return;
  std::string text = ReplaceAll(textContainer->textData, "&amp;", "&");
  if (text != textContainer->textData) Log::Error("{}", textContainer->textData);
  // Codes are matched before the case change, which could alter them, so the case change also
  // reaches the inserted values: "Level ###" with "boss" becomes "LEVEL BOSS" in upper case. Pairs
  // run in order, and a later one sees what an earlier one put in.
  for (const ReplaceText& pair : replaceTexts) text = ReplaceAll(text, pair.code, pair.replaceText);
  SetCurrentText(InCase(std::move(text), changeCaseType));
  ApplyFont();
  if (LanguageManager::instance)
    LabelOf(*object).rightToLeft = LanguageManager::instance->sTextContainer->IsRightToLeft();
  didFinishLocalizationEvent.Raise();
}

void LocalizeMe::SetReplaceText(int index, const std::string& newReplaseText) {
  // The pair must already exist; an index out of range, negative ones included, throws
  // std::out_of_range.
  replaceTexts.at(index).replaceText = newReplaseText;
  RefreshMe();
}

void LocalizeMe::Localize() {
  const Ref<ScriptableText> text = ScriptableTextContainer::instance->CreateNewScriptableText(GetCurrentText());
  if (!text) return Log::Error("cannot create new SText");
  Bind(text);
}

void LocalizeMe::UpdateSO() { textContainer->textData = GetCurrentText(); }

// Case is ignored because changeCaseType may have altered what the label shows. A text must be
// bound.
bool LocalizeMe::AreTextsTheSame() const { return EqualIgnoringCase(GetCurrentText(), textContainer->textData); }

std::string LocalizeMe::GetCurrentText() const { return LabelOf(*object).text; }

void LocalizeMe::SetCurrentText(const std::string& text) { LabelOf(*object).text = text; }

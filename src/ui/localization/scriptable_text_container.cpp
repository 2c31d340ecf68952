/*
 * Loads a language into all the texts and answers which font and direction it needs. Texts and
 * lines are matched by position alone: line i goes to scriptableTexts[i], whose order comes from
 * TextTables. A load sets the current language, refreshes each text, which redraws its labels, and
 * raises languageLoaded at the end.
 */
#include "ui/localization/scriptable_text_container.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "platform/storage/xml_lines.h"
#include "ui/localization/scriptable_text.h"
#include "ui/localization/text_tables.h"

namespace {

// A language file goes before the text tables: for "Japanese", Localization/Japanese.xml is used
// if it exists, and the column "Japanese" otherwise.
std::vector<std::string> LinesOf(const std::string& languageId) {
  const std::string file = fmt::format("{}{}.xml", ScriptableTextContainer::pathToLocalizationFile, languageId);
  if (Content::Exists(file)) return ContentError::At(file, [&] { return ReadXmlLines(Content::Read(file)); });
  if (auto column = TextTables::Column(languageId)) return std::move(*column);
  throw ContentError("there is no file " + file);
}

}  // namespace

REGISTER_CLASS(LanguagesSO, Asset);

void LanguagesSO::Describe(ClassInfo<LanguagesSO>& info) {
  info.Field("languageID", &LanguagesSO::languageID)
      .Field("countryCode", &LanguagesSO::countryCode)
      .Field("nativeName", &LanguagesSO::nativeName)
      .Field("isArab", &LanguagesSO::isArab)
      .Field("isFarsi", &LanguagesSO::isFarsi)
      .Field("langSprite", &LanguagesSO::langSprite);
}

REGISTER_CLASS(ScriptableTextContainer, Asset);

void ScriptableTextContainer::Describe(ClassInfo<ScriptableTextContainer>& info) {
  info.Field("languagesSos", &ScriptableTextContainer::languagesSos)
      .Field("standardFont", &ScriptableTextContainer::standardFont)
      .Field("tmProFontAsset_arabic", &ScriptableTextContainer::tmProFontAsset_arabic)
      .Field("tmProFontAsset_thai", &ScriptableTextContainer::tmProFontAsset_thai)
      .Field("tmProFontAsset_chinese", &ScriptableTextContainer::tmProFontAsset_chinese)
      .Field("tmProFontAsset_korean", &ScriptableTextContainer::tmProFontAsset_korean)
      .Field("tmProFontAsset_japanese", &ScriptableTextContainer::tmProFontAsset_japanese)
      .Field("tmProFontAsset_taiwan", &ScriptableTextContainer::tmProFontAsset_taiwan)
      .Field("tmProFontAsset_defaultOutline", &ScriptableTextContainer::tmProFontAsset_defaultOutline)
      .Field("tmProFontAsset_default", &ScriptableTextContainer::tmProFontAsset_default);
}

void ScriptableTextContainer::OnEnable() {
  instance = this;
  scriptableTexts = TextTables::Texts();
}

// An id that is not on offer also answers true, so LanguageManager::SwitchToLanguage keeps it
// stored.
bool ScriptableTextContainer::LoadTextFromXMLString(const std::string& languageName) {
  Log::Info("LoadTextFromXMLString: {}", languageName);
  for (const Ref<LanguagesSO> language : languagesSos) {
    if (language->languageID == languageName) return LoadTextFromXML(language);
  }
  return true;
}

bool ScriptableTextContainer::LoadTextFromXML(Ref<LanguagesSO> language) {
  Log::Info("LoadTextFromXML: {}", language->languageID);
  // OnDisable clears currentLanguage, so the first load after it is not skipped here.
  if (language->languageID == currentLanguage) {
    Log::Info("language already set");
    return true;
  }
  std::vector<std::string> lines;
  try {
    // All lines are read before any member changes, which is what lets a failure leave the old
    // language whole.
    lines = LinesOf(language->languageID);
  } catch (const ContentError& error) {
    Log::Error("The language {} cannot be loaded: {}", language->languageID, error.what());
    return false;
  }
  const auto place = std::ranges::find(languagesSos, language);
  if (place != languagesSos.end()) currentLangIndex = static_cast<int>(place - languagesSos.begin());
  // Must be set before the texts are refreshed, because the labels ask ScriptFont and
  // IsRightToLeft during their redraw, and both go by currentLanguage.
  currentLanguage = language->languageID;
  for (size_t i = 0; i < scriptableTexts.size(); ++i) {
    ScriptableText& text = *scriptableTexts[i];
    // With three texts and two lines, the third text keeps what it had. Lines beyond the last text
    // are ignored.
    text.SetData(static_cast<int>(i), i < lines.size() ? lines[i] : text.textData);
    text.Refresh();
  }
  languageLoaded.Raise();
  return true;
}

// Loads directly, so the choice stored in Prefs stays as it was. An empty list has no index to
// wrap to and is left at once.
void ScriptableTextContainer::StepLanguage(int step) {
  if (languagesSos.empty()) return;
  LoadTextFromXML(languagesSos.at(Wrap(currentLangIndex + step, static_cast<int>(languagesSos.size()))));
}

// Creates nothing: it looks among the existing texts for an exact match with the raw textData, so
// a label reading "A & B" does not find "A &amp; B". An empty string is turned away, as it would
// match any blank text.
Ref<ScriptableText> ScriptableTextContainer::CreateNewScriptableText(const std::string& currentText) const {
  if (currentText.empty()) return nullptr;
  const auto found = std::ranges::find_if(scriptableTexts, [&](auto text) { return text->textData == currentText; });
  return found == scriptableTexts.end() ? nullptr : *found;
}

// Ids are compared in lower case. An empty result makes ApplyFont restore the label's own font and
// GetFontAsset take a default one.
Ref<Font> ScriptableTextContainer::ScriptFont() const {
  const std::string language = ToLowerCase(currentLanguage);
  if (language == "arabic") return tmProFontAsset_arabic;
  if (language == "thai") return tmProFontAsset_thai;
  if (language == "chinese") return tmProFontAsset_chinese;
  if (language == "korean") return tmProFontAsset_korean;
  if (language == "japanese") return tmProFontAsset_japanese;
  if (language == "taiwan") return tmProFontAsset_taiwan;
  return nullptr;
}

// The outline flag counts only where the language has no script font.
Ref<Font> ScriptableTextContainer::GetFontAsset(bool outline) const {
  if (const Ref<Font> font = ScriptFont()) return font;
  return outline ? tmProFontAsset_defaultOutline : tmProFontAsset_default;
}

bool ScriptableTextContainer::IsRightToLeft() const { return EqualIgnoringCase(currentLanguage, "Arabic"); }

std::string ScriptableTextContainer::CreateXMLFromTexts() const {
  std::string xml = "<root>";
  for (size_t i = 0; i < scriptableTexts.size(); ++i) {
    // The id is the text's position, the same index by which a load hands out lines. The text goes
    // in as it is stored, with its markup.
    xml += fmt::format("\n<line size=\"1.0\" id=\"{}\">{}</line>", i, scriptableTexts[i]->textData);
  }
  xml += "\n</root>";
  Log::Info("{}", xml);
  return xml;
}

std::string ScriptableTextContainer::CreateCSVFromTexts() const {
  std::string lines;
  // Line breaks become spaces so that each text fills exactly one line and line numbers still
  // match positions: "Play\nnow" is written as "Play now".
  for (const Ref<ScriptableText> text : scriptableTexts) lines += ReplaceAll(text->textData, "\n", " ") + "\n";
  Log::Info("{}", lines);
  return lines;
}

// ScriptableTextContainer: all of the game's texts, the languages they come in, and the font for each script.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/render/picture.h"

class Font;
class ScriptableText;

/// One language on offer.
class LanguagesSO : public Asset {
 public:
  static void Describe(ClassInfo<LanguagesSO>& info);

  /// What is stored, and the name of its language file.
  std::string languageID;
  std::string countryCode, nativeName;
  bool isArab = false, isFarsi = false;
  Picture langSprite;
};

class ScriptableTextContainer : public Asset {
 public:
  static void Describe(ClassInfo<ScriptableTextContainer>& info);
  static inline Instance<ScriptableTextContainer> instance;
  static constexpr std::string_view pathToLocalizationFile = "Localization/";

  void OnEnable() override;
  void OnDisable() override { currentLanguage.clear(); }

  /// Does nothing for a language that is not on offer. False when its texts could not be read.
  bool LoadTextFromXMLString(const std::string& languageName);
  /// From its language file, or else its column of the text tables. A failure is logged, changes nothing and
  /// answers false.
  bool LoadTextFromXML(Ref<LanguagesSO> language);
  void NextLang() { StepLanguage(1); }
  void PrevLang() { StepLanguage(-1); }

  /// The first text that now reads so, if any.
  Ref<ScriptableText> CreateNewScriptableText(const std::string& currentText) const;

  Ref<Font> GetFontAsset(bool outline) const;
  /// The font of the current language's own script; empty where the ordinary fonts serve.
  Ref<Font> ScriptFont() const;
  Ref<Font> GetCurrentFont(const std::string& /*originalName*/) const { return standardFont; }
  bool IsRightToLeft() const;

  // For translators: both also write what they give to the log.
  std::string CreateXMLFromTexts() const;
  std::string CreateCSVFromTexts() const;

  std::vector<Ref<ScriptableText>> scriptableTexts;
  std::vector<Ref<LanguagesSO>> languagesSos;
  std::string currentLanguage;
  int currentLangIndex = 0;
  /// After all the texts have changed.
  Event<> languageLoaded;

 private:
  void StepLanguage(int step);

  Ref<Font> standardFont;
  Ref<Font> tmProFontAsset_arabic, tmProFontAsset_thai, tmProFontAsset_chinese, tmProFontAsset_korean,
      tmProFontAsset_japanese, tmProFontAsset_taiwan, tmProFontAsset_defaultOutline, tmProFontAsset_default;
};

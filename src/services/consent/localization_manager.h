// The small localization of the consent scene, which runs before the game's own: the device's language picks one file
// of content/GdprLocalizations, and each text takes its string from that by position.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

class Font;

class LocalizationManager : public Component {
 public:
  enum class LaguageEnums { NotDefined, en, ar, ja, ko, sr, zh, da, de, es, fr, pt, it, ru, tr, vi, nb, sv, nl };

  static inline Instance<LocalizationManager> instance;
  /// Makes every text of the scene take its string again.
  static inline Static<Event<>> LocalizeUITexts;

  static void Describe(ClassInfo<LocalizationManager>& info);
  /// English for a language that is not listed.
  static LaguageEnums deviceLanguageLocalization();

  LocalizationManager() { instance = this; }
  void OnStart() override { SetupLocalization(); }
  /// Z and X step through the languages, for checking the translations.
  void OnFrame() override;

  std::string ReturnLocalizedText(int index);
  Ref<Font> ReturnAppropriateFont() const;
  void InvalidateXmlNode() { strings.reset(); }
  void SetupLocalization();

 private:
  void TestLanguage(int step);

  static inline Static<LaguageEnums> _SystemDeviceLang;  // NOLINT(bugprone-reserved-identifier)

  /// No language of the list takes the Thai font.
  Ref<Font> universalFont, arabicFont, koreanFont, japanFont, thaiFont, chineseFont;
  std::optional<std::vector<std::string>> strings;
  int tempValueForTestingLocalisation = 1;
};

/// Fills the Text on its object.
class LocalizationObjectController : public Component {
 public:
  static void Describe(ClassInfo<LocalizationObjectController>& info);
  void OnEnable() override;
  void OnDisable() override { LocalizationManager::LocalizeUITexts.Remove(this); }

 private:
  void Localize();

  int indexInXml = 0;
  LocalizationManager::LaguageEnums lastTextLocalizationLanguage = LocalizationManager::LaguageEnums::NotDefined;
};

/*
 * Switches scene objects on or off to suit the stored language. Both components choose in OnEnable
 * alone, so a language change shows on them the next time they are enabled.
 */
#include "ui/localization/language_art.h"

#include "engine/assets/describe.h"
#include "ui/localization/language_manager.h"
#include "ui/localization/scriptable_text_container.h"

REGISTER_CLASS(LogoBasedOnLanguage, Component);

void LogoBasedOnLanguage::Describe(ClassInfo<LogoBasedOnLanguage>& info) {
  info.Field("logos", &LogoBasedOnLanguage::logos);
}

void LogoBasedOnLanguage::OnEnable() {
  const auto& languages = ScriptableTextContainer::instance->languagesSos;
  // Logos are paired with languages by position, and the shorter list sets the limit. With three
  // logos and five languages, choosing the fifth hides all three.
  for (size_t i = 0; i < std::min(logos.size(), languages.size()); ++i) {
    logos[i]->SetActive(languages[i]->languageID == LanguageManager::StoredLanguage());
  }
}

REGISTER_CLASS(GirlVersionBasedOnLanguage, Component);

void GirlVersionBasedOnLanguage::Describe(ClassInfo<GirlVersionBasedOnLanguage>& info) {
  info.Field("normal", &GirlVersionBasedOnLanguage::normal)
      .Field("manga", &GirlVersionBasedOnLanguage::manga)
      .Field("korean", &GirlVersionBasedOnLanguage::korean);
}

void GirlVersionBasedOnLanguage::OnEnable() {
  const bool isManga = LanguageManager::IsMangaLanguage(), isKorean = LanguageManager::IsKoreanLanguage();
  normal->SetActive(!isManga && !isKorean);
  manga->SetActive(isManga);
  korean->SetActive(isKorean);
}

/*
 * Turns a device's locale into a SystemLanguage by scanning a fixed table once, from the top,
 * comparing each code with the whole locale and with its language part. LanguageManager uses the
 * result to choose the language of a first run.
 */
#include "ui/localization/system_language.h"

#include <utility>

SystemLanguage SystemLanguageOf(std::string_view locale) {
  using enum SystemLanguage;
  // The order matters: the codes with a region must stand above plain "zh". For "zh_TW" the first
  // row matches as a whole; were "zh" above it, the language part would match there first and give
  // Chinese. Several codes may share a value, as "no", "nb" and "nn" do. For most values the
  // enumerator's name becomes the language id in LanguageManager::GetLanguageFromDevice, so
  // renaming one changes that id.
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {{"zh_TW", ChineseTraditional},
                                                                           {"zh_HK", ChineseTraditional},
                                                                           {"zh_CN", ChineseSimplified},
                                                                           {"zh", Chinese},
                                                                           {"ar", Arabic},
                                                                           {"cs", Czech},
                                                                           {"da", Danish},
                                                                           {"nl", Dutch},
                                                                           {"en", English},
                                                                           {"fr", French},
                                                                           {"de", German},
                                                                           {"hu", Hungarian},
                                                                           {"id", Indonesian},
                                                                           {"it", Italian},
                                                                           {"ja", Japanese},
                                                                           {"ko", Korean},
                                                                           {"no", Norwegian},
                                                                           {"nb", Norwegian},
                                                                           {"nn", Norwegian},
                                                                           {"pl", Polish},
                                                                           {"pt", Portuguese},
                                                                           {"ro", Romanian},
                                                                           {"ru", Russian},
                                                                           {"sr", SerboCroatian},
                                                                           {"hr", SerboCroatian},
                                                                           {"bs", SerboCroatian},
                                                                           {"sk", Slovak},
                                                                           {"es", Spanish},
                                                                           {"sv", Swedish},
                                                                           {"th", Thai},
                                                                           {"tr", Turkish},
                                                                           {"vi", Vietnamese}};
  // Without a separator, find_first_of gives npos and substr keeps the whole locale: "es" stays
  // "es", while "pt-BR" becomes "pt".
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  for (const auto& [code, systemLanguage] : kCodes) {
    // The comparison is exact and minds the case. "de_AT" is in no row as a whole but matches "de"
    // by its language part and gives German.
    if (code == locale || code == language) return systemLanguage;
  }
  // Reached by an empty locale and by languages without a row, such as "ms_MY", for which
  // LanguageManager looks at the locale itself.
  return Unknown;
}

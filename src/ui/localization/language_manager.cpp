/*
 * Chooses the language when the game starts, keeps the choice in Prefs and has the text container
 * load it. A stored choice goes first; without one, the device's locale or a predefined language
 * from the game details decides. Both ways end in SwitchToLanguage, which is also the entry for
 * later changes.
 */
#include "ui/localization/language_manager.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "services/gameservices/game_details.h"
#include "ui/localization/scriptable_text_container.h"

namespace {

constexpr const char* kLanguageKey = "CurrentLanguage";

std::string LocaleLanguage() {
  const std::string code = Platform::Get().device.LanguageCode();
  Log::Info("Default localization ---> Android lang: {}", code);
  return code.substr(0, 2);
}

}  // namespace

REGISTER_CLASS(LanguageManager, Component);

void LanguageManager::Describe(ClassInfo<LanguageManager>& info) {
  info.Field("sTextContainer", &LanguageManager::sTextContainer).Field("gameDetails", &LanguageManager::gameDetails);
  info.Operation("SwitchToLanguage", &LanguageManager::SwitchToLanguage);
}

std::string LanguageManager::StoredLanguage() { return Prefs::GetString(kLanguageKey, "English"); }

// Croatian and Serbian share one enumerator, so the locale is read again to part them: "hr_HR"
// gives "Croatian", "sr_RS" gives "Serbian". Malay has no enumerator: "ms_MY" arrives as Unknown
// and is caught by the last line.
std::string LanguageManager::GetLanguageFromDevice(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
      return "Chinese";
    case SystemLanguage::ChineseTraditional:
      return "Taiwan";
    case SystemLanguage::SerboCroatian:
      return LocaleLanguage() == "hr" ? "Croatian" : "Serbian";
    case SystemLanguage::English:
    case SystemLanguage::Unknown:
      break;
    default:
      // The other languages' names are their ids; a number with no name is a language with no translation.
      if (std::string name = EnumName(language); ParseEnum<SystemLanguage>(name)) return name;
  }
  return LocaleLanguage() == "ms" ? "Malay" : "English";
}

void LanguageManager::OnCreate() {
  if (instance) return object->Destroy();
  instance = this;
  // Has is asked first because StoredLanguage answers "English" both for that choice and for none.
  if (Prefs::Has(kLanguageKey)) return SwitchToLanguage(StoredLanguage());
  const bool byDevice = !gameDetails || gameDetails->useSystemLanguageOnFirstEntry;
  SwitchToLanguage(GetLanguageFromDevice(byDevice ? SystemLanguageOf(Platform::Get().device.LanguageCode())
                                                  : gameDetails->predefinedLanguage));
}

void LanguageManager::SwitchToLanguage(const std::string& language) {
  const std::optional<std::string> before = Prefs::Has(kLanguageKey) ? std::optional(StoredLanguage()) : std::nullopt;
  // Stored before the load, so that whatever a redraw enables during it already reads the new
  // language from StoredLanguage. If the load fails on a first run, the key is deleted again and
  // the next start chooses afresh.
  Prefs::SetString(kLanguageKey, language);
  if (sTextContainer->LoadTextFromXMLString(language)) return;
  // The texts stay as they were, and so does the choice that they show.
  before ? Prefs::SetString(kLanguageKey, *before) : Prefs::Delete(kLanguageKey);
}

/*
 * Gives the consent scene its texts and fonts in the device's language. The language is found once
 * and kept in a static, and the strings of its file are read on first use and kept until
 * SetupLocalization drops them and raises LocalizeUITexts. Each LocalizationObjectController
 * listens to that event while enabled and then asks the manager for its string and font.
 */
#include "services/consent/localization_manager.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "platform/content/xml_strings.h"
#include "platform/platform.h"

REGISTER_CLASS(LocalizationManager, Component);
REGISTER_CLASS(LocalizationObjectController, Component);

namespace {

using Language = LocalizationManager::LaguageEnums;

// NotDefined is 0 and nl is the last value, so nl's number is the count. A language added after nl
// has to take its place here.
constexpr int kLanguageCount = static_cast<int>(Language::nl);

std::string FileOf(Language language) { return fmt::format("GdprLocalizations/{}.xml", EnumName(language)); }

/// Empty when the file cannot be read.
std::vector<std::string> TextsOf(Language language) {
  try {
    // A language without a file of its own gets the English one, and nothing is logged for that.
    return XmlStrings::Load(Content::Exists(FileOf(language)) ? FileOf(language) : FileOf(Language::en)).texts;
  } catch (const ContentError& error) {
    Log::Error("A language file is ignored: {}", error.what());
    return {};
  }
}

}  // namespace

void LocalizationManager::Describe(ClassInfo<LocalizationManager>& info) {
  info.Field("universalFont", &LocalizationManager::universalFont)
      .Field("arabicFont", &LocalizationManager::arabicFont)
      .Field("koreanFont", &LocalizationManager::koreanFont)
      .Field("japanFont", &LocalizationManager::japanFont)
      .Field("thaiFont", &LocalizationManager::thaiFont)
      .Field("chineseFont", &LocalizationManager::chineseFont);
}

Language LocalizationManager::deviceLanguageLocalization() {
  if (_SystemDeviceLang == Language::NotDefined) {
    // Just the first two letters count, so "pt-BR" gives pt. A code that matches no value becomes
    // English, so NotDefined is never returned.
    _SystemDeviceLang = ParseEnum<Language>(Platform::Get().device.LanguageCode().substr(0, 2)).value_or(Language::en);
  }
  return _SystemDeviceLang;
}

void LocalizationManager::OnFrame() {
  if (Input::WentUp(Key::Z)) TestLanguage(1);
  if (Input::WentUp(Key::X)) TestLanguage(-1);
}

void LocalizationManager::TestLanguage(int step) {
  // The values run from 1, so one is taken off before wrapping and put back after: from en (1) a
  // step of -1 wraps to 17 and gives nl (18). Counting starts at en whatever the device's language
  // is.
  tempValueForTestingLocalisation = Wrap(tempValueForTestingLocalisation - 1 + step, kLanguageCount) + 1;
  _SystemDeviceLang = static_cast<Language>(tempValueForTestingLocalisation);
  SetupLocalization();
  Log::Error("Test localization invoked for ---> {}", EnumName(*_SystemDeviceLang));
}

std::string LocalizationManager::ReturnLocalizedText(int index) {
  if (!strings) strings = TextsOf(deviceLanguageLocalization());
  // An unreadable file leaves an empty list, so each of its texts takes the English way below.
  // That list is not kept, and the file is read again for each such text.
  if (index < std::ssize(*strings)) return strings->at(index);
  Log::Error("{} has no text {}; the English one is used", FileOf(deviceLanguageLocalization()), index);
  const std::vector<std::string> english = TextsOf(Language::en);
  return index < std::ssize(english) ? english.at(index) : "";
}

Ref<Font> LocalizationManager::ReturnAppropriateFont() const {
  switch (deviceLanguageLocalization()) {
    case Language::ar:
      return arabicFont;
    case Language::ja:
      return japanFont;
    case Language::ko:
      return koreanFont;
    case Language::zh:
      return chineseFont;
    default:
      return universalFont;
  }
}

void LocalizationManager::SetupLocalization() {
  // Has to come before the event, or the listeners would get strings of the previous language.
  InvalidateXmlNode();
  LocalizeUITexts.Raise();
}

void LocalizationObjectController::Describe(ClassInfo<LocalizationObjectController>& info) {
  info.Field("indexInXml", &LocalizationObjectController::indexInXml);
}

void LocalizationObjectController::OnEnable() {
  LocalizationManager::LocalizeUITexts.Add(this, &LocalizationObjectController::Localize);
  // The event may have been raised while this object was disabled, so it catches up at once.
  Localize();
}

void LocalizationObjectController::Localize() {
  const Language language = LocalizationManager::deviceLanguageLocalization();
  // Skips the work when the language is unchanged. The first call gets through because the field
  // starts as NotDefined.
  if (std::exchange(lastTextLocalizationLanguage, language) == language) return;
  Text& label = *Get<Text>();
  label.text = LocalizationManager::instance->ReturnLocalizedText(indexInXml);
  label.font = LocalizationManager::instance->ReturnAppropriateFont();
  label.rightToLeft = language == Language::ar;
}

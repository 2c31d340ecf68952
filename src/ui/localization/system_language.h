// The languages that a device can be set to.
#pragma once

#include <string_view>

/// The numbers are the devices' own. Those that are left out have no translation to look for.
enum class SystemLanguage {
  Arabic = 1,
  Chinese = 6,
  Czech,
  Danish,
  Dutch,
  English,
  French = 14,
  German,
  Hungarian = 18,
  Indonesian = 20,
  Italian,
  Japanese,
  Korean,
  Norwegian = 26,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Spanish = 34,
  Swedish,
  Thai,
  Turkish,
  Vietnamese = 39,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

/// From a locale such as "es" or "zh_TW".
SystemLanguage SystemLanguageOf(std::string_view locale);

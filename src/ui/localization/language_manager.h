// LanguageManager: chooses the language at the start, and switches it.
#pragma once

#include "engine/core/component.h"
#include "ui/localization/system_language.h"

class GameDetails;
class ScriptableTextContainer;

class LanguageManager : public Component {
 public:
  static void Describe(ClassInfo<LanguageManager>& info);
  static inline Instance<LanguageManager> instance;

  /// The id of the chosen language; "English" before any choice.
  static std::string StoredLanguage();
  static bool IsMangaLanguage() { return StoredLanguage() == "Japanese"; }
  static bool IsKoreanLanguage() { return StoredLanguage() == "Korean"; }
  /// The id for a first run, which need not be that of a language on offer.
  static std::string GetLanguageFromDevice(SystemLanguage language);

  void OnCreate() override;

  void SwitchToLanguage(const std::string& language);

  Ref<ScriptableTextContainer> sTextContainer;

 private:
  Ref<GameDetails> gameDetails;
};

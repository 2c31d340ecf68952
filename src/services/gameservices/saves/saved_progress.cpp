/*
 * Copies progress between the running game and a record. Levels travel as two parallel lists,
 * names and states, joined by their index; states are written as enum names rather than numbers.
 */
#include "services/gameservices/saves/saved_progress.h"

#include "engine/assets/enum_names.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "ui/localization/language_manager.h"

namespace {

constexpr const char* kTutorialKey = "TutorialCompleted";
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";

}  // namespace

void SavedProgress::CaptureProgress() {
  tutorialCompleted = Prefs::Has(kTutorialKey);
  for (const Ref<SingleLevel> level : LevelOrder::instance->finalLevels) {
    // Appends, so the record must start with empty lists.
    levelsName.push_back(level->levelName);
    levelsState.push_back(EnumName(level->levelState));
  }
  levelNumber = static_cast<int>(levelsName.size());
  soundOn = Prefs::Has(kSoundKey);
  musicOn = Prefs::Has(kMusicKey);
  currentLanguage = LanguageManager::StoredLanguage();
}

void SavedProgress::RestoreProgress() const {
  if (tutorialCompleted) {
    Prefs::SetString(kTutorialKey, "aaa");
    Constants::tutorialActive = false;
  }
  // The shortest of the three wins: a count of 5 with 4 names and 3 states restores 3 levels, and
  // a negative count restores none.
  const auto count = std::min<std::ptrdiff_t>({levelNumber, std::ssize(levelsName), std::ssize(levelsState)});
  for (std::ptrdiff_t index = 0; index < count; ++index) {
    const auto state = ParseEnum<SingleLevel::LevelState>(levelsState[index]);
    // Levels are matched by name, so a changed order does no harm; an unknown name or state is
    // skipped.
    for (const Ref<SingleLevel> level : LevelOrder::instance->finalLevels) {
      if (state && level->levelName == levelsName[index]) level->SetLevelState(*state);
    }
  }
  Prefs::SetString("CurrentLanguage", currentLanguage);
  LanguageManager::instance->SwitchToLanguage(currentLanguage);
  Prefs::SetFlag(kMusicKey, musicOn);
  Prefs::SetFlag(kSoundKey, soundOn);
}

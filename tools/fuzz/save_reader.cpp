// Feeds arbitrary bytes to the save reader, as both kinds of save record. Build and run it with tools/fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/nrbf.h"

namespace {

// The members of the two save records, by name and kind, so that the reader goes as deep as it would for a real save.
struct Record {
  std::string deviceId, timeOfSave, currentLevel, currentLanguage, inventoryJson;
  bool tutorialCompleted = false, soundOn = false, musicOn = false, vibrationOn = false, storyDisabled = false;
  bool introShown = false;
  std::vector<std::string> levelsName, levelsState;
  std::int32_t levelNumber = 0;

  Nrbf::Layout MobileLayout() {
    return {"AndroidCloudSaveLoad+GoogleCloudPrefs",
            {{"deviceId", &deviceId},
             {"timeOfSave", &timeOfSave},
             {"currentLevel", &currentLevel},
             {"tutorialCompleted", &tutorialCompleted},
             {"levelsName", &levelsName},
             {"levelsState", &levelsState},
             {"levelNumber", &levelNumber},
             {"soundOn", &soundOn},
             {"musicOn", &musicOn},
             {"vibrationOn", &vibrationOn},
             {"storyDisabled", &storyDisabled},
             {"currentLanguage", &currentLanguage},
             {"inventoryJson", &inventoryJson}}};
  }

  Nrbf::Layout DesktopLayout() {
    return {"SteamCloudSaveLoad+SteamCloudPrefs",
            {{"currentLevel", &currentLevel},
             {"tutorialCompleted", &tutorialCompleted},
             {"levelsName", &levelsName},
             {"levelsState", &levelsState},
             {"brojLevela", &levelNumber},
             {"SoundOn", &soundOn},
             {"MusicOn", &musicOn},
             {"currentLanguage", &currentLanguage},
             {"introShown", &introShown}}};
  }
};

/// A stream that reads must write back to one that reads the same.
void ReadAndRewrite(std::string_view bytes, Nrbf::Layout (Record::*layoutOf)()) {
  Record record;
  try {
    Nrbf::Read(bytes, (record.*layoutOf)());
  } catch (const Nrbf::Error&) {
    return;
  }
  const std::string rewritten = Nrbf::Write((record.*layoutOf)());
  Record again;
  Nrbf::Read(rewritten, (again.*layoutOf)());
  if (Nrbf::Write((again.*layoutOf)()) != rewritten) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite(bytes, &Record::MobileLayout);
  ReadAndRewrite(bytes, &Record::DesktopLayout);
  return 0;
}

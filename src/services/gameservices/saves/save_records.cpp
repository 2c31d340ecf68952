/*
 * Ties each record's fields to the class and member names that they carry in a stream; writing and
 * reading use the same table, so the two cannot drift apart.
 */
#include "services/gameservices/saves/save_records.h"

// The entries point into this very record, so the layout must not outlive it.
Nrbf::Layout GoogleCloudPrefs::Layout() {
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

Nrbf::Layout SteamCloudPrefs::Layout() {
  // These strings belong to the stored format: levelNumber is brojLevela here, so renaming a field
  // must leave its string alone.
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

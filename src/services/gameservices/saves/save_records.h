// The two save records as they stand in a stream: the one of the phones and the slot files, and the desktop stores'
// one.
#pragma once

#include <string>

#include "services/gameservices/saves/saved_progress.h"

struct GoogleCloudPrefs : SavedProgress {
  Nrbf::Layout Layout();

  std::string deviceId;
  std::string timeOfSave;
  bool vibrationOn = false, storyDisabled = false;
  std::string inventoryJson;
};

struct SteamCloudPrefs : SavedProgress {
  static SteamCloudPrefs Capture();
  Nrbf::Layout Layout();

  bool introShown = false;
};

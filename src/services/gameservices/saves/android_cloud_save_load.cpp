/*
 * Builds a save record from the running game and applies one back to it. The two directions mirror
 * each other: progress, the vibration and story flags, and the wallet as JSON. When applying, the
 * wallet is tested first, and listeners are told last, once everything is in place.
 */
#include "services/gameservices/saves/android_cloud_save_load.h"

#include <fmt/chrono.h>

#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"

REGISTER_CLASS(AndroidCloudSaveLoad, Component);

namespace {

constexpr const char* kVibrationKey = "VibrationOn";
constexpr const char* kStoryDisabledKey = "storyDialogsDisabled";
constexpr std::array monthsText = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

const char* OrdinalSuffix(int day) {
  constexpr std::array kByLastDigit = {"th", "st", "nd", "rd"};
  // Covers 10 to 19, so 11 gives "th" while 21 gives "st". A last digit from 4 up lies outside the
  // table: 24 gives "th".
  const bool isTeen = day / 10 == 1;
  return isTeen || day % 10 >= std::ssize(kByLastDigit) ? "th" : kByLastDigit[day % 10];
}

}  // namespace

std::string AndroidCloudSaveLoad::GetFormatedTime() {
  // The clock is already local; gmtime only splits it into parts and adds no zone of its own.
  const std::tm now =
      fmt::gmtime(std::chrono::floor<std::chrono::seconds>(Clock::LocalNow()).time_since_epoch().count());
  return fmt::format("{} {}{}, {:%Y @ %T}", monthsText.at(now.tm_mon), now.tm_mday, OrdinalSuffix(now.tm_mday), now);
}

AndroidCloudSaveLoad::GoogleCloudPrefs AndroidCloudSaveLoad::PrepareToSave() const {
  GoogleCloudPrefs record;
  record.CaptureProgress();
  record.deviceId = Platform::Get().device.Name();
  record.timeOfSave = GetFormatedTime();
  record.currentLevel = std::to_string(LevelOrder::instance->activeLevelIndex);
  // Both flags count as on when their key exists, whatever value it holds.
  record.vibrationOn = Prefs::Has(kVibrationKey);
  record.storyDisabled = Prefs::Has(kStoryDisabledKey);
  record.inventoryJson = EconomyManager::instance->inventory->GetJson();
  return record;
}

bool AndroidCloudSaveLoad::LoadFromSave(const GoogleCloudPrefs& cloudPrefs) {
  // Reads the wallet into a throwaway object, so that a bad one is refused before any progress is
  // overwritten.
  if (UserInventory trial; !ReadJson(trial, cloudPrefs.inventoryJson)) return false;

  cloudPrefs.RestoreProgress();
  Prefs::SetFlag(kVibrationKey, cloudPrefs.vibrationOn);
  Prefs::SetFlag(kStoryDisabledKey, cloudPrefs.storyDisabled);
  EconomyManager::instance->inventory->LoadFromJson(cloudPrefs.inventoryJson);
  EconomyManager::instance->RefreshInventoryAfterSave();
  LevelOrder::instance->LoadLevelAfterLoadProgress();
  androidCloudLoaded.Raise();
  return true;
}

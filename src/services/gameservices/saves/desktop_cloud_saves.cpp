/*
 * Writes the desktop progress record to one file per user id and puts it back into the running
 * game. Save captures a fresh record each time; Load restores only after the file was found and
 * parsed, so an earlier failure leaves the progress alone. The second component reads no file: its
 * load and both of its failure outcomes end in the same one-time start of the level order.
 */
#include "services/gameservices/saves/desktop_cloud_saves.h"

#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

REGISTER_CLASS(SteamCloudSaveLoad, Component);
REGISTER_CLASS(EpicCloudSaveLoad, Component);

namespace {

constexpr const char* kIntroKey = "introShown";

}  // namespace

SteamCloudSaveLoad::SteamCloudPrefs SteamCloudSaveLoad::SteamCloudPrefs::Capture() {
  SteamCloudPrefs record;
  record.CaptureProgress();
  record.introShown = Prefs::Has(kIntroKey);
  return record;
}

void SteamCloudSaveLoad::Describe(ClassInfo<SteamCloudSaveLoad>& info) {
  info.Operation("Save", &SteamCloudSaveLoad::Save).Operation("Load", &SteamCloudSaveLoad::Load);
}

void SteamCloudSaveLoad::OnCreate() {
  _instance = this;
  object->KeepAcrossScenes();
}

std::optional<std::filesystem::path> SteamCloudSaveLoad::File() {
  const std::string userId = PlayerProfile::UserId();
  // The id becomes a folder of the path, so it has to be a single name that cannot lead elsewhere.
  if (Files::IsPlainName(userId)) return Platform::Get().dataFolder / userId / "playerInfo/SteamCloud_Marrowby.dat";
  Log::Error("The user id is refused: it is not one plain file name");
  return std::nullopt;
}

bool SteamCloudSaveLoad::Save() const {
  const auto file = File();
  return file && Files::Write(*file, WriteSaveRecord(SteamCloudPrefs::Capture()));
}

bool SteamCloudSaveLoad::Load() const {
  const auto file = File();
  if (!file || !Files::Exists(*file)) return false;
  const auto record = ReadSaveRecord<SteamCloudPrefs>(Files::Read(*file).value_or(""));
  if (!record) return false;
  record->RestoreProgress();
  // Capture only asks whether the key exists, so the text itself carries no meaning. A record
  // without the flag leaves a key that is already stored in place.
  if (record->introShown) Prefs::SetString(kIntroKey, "aaa");
  return true;
}

void EpicCloudSaveLoad::Describe(ClassInfo<EpicCloudSaveLoad>& info) {
  info.Operation("Load", &EpicCloudSaveLoad::Load)
      .Operation("SignInFailed", &EpicCloudSaveLoad::SignInFailed)
      .Operation("FileMissing", &EpicCloudSaveLoad::FileMissing);
}

std::optional<SteamCloudSaveLoad::SteamCloudPrefs> EpicCloudSaveLoad::PrepareToSave() const {
  if (!Platform::Get().profile.IsSignedIn()) return std::nullopt;
  return SteamCloudSaveLoad::SteamCloudPrefs::Capture();
}

void EpicCloudSaveLoad::StartLevelOrderOnce() {
  // exchange sets the flag and returns its old value, so the first of the three outcomes starts
  // the order and later ones do nothing while the flag stays set.
  if (!std::exchange(*alreadyStartedLoading, true)) LevelOrder::instance->SteamAfterLoad();
}

/*
 * Keeps `onlineLevels`, the list of levels with missing content, and works it off.
 * `CheckLevelDownloadState` fills the list, and `LevelsLoaded` then probes the network and either
 * downloads in the background or shows a dialog at the wall. Background and dialog downloads both
 * go through `PreloadAssetsCoroutine`, which records success in the level's own state.
 * `RefreshLevelsList` afterwards drops the levels that have arrived, so the failed ones remain for
 * a later attempt.
 */
#include "level/content/asset_management_controller.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "level/content/download_dialog.h"
#include "level/level_order.h"
#include "level/single_level.h"
#include "platform/platform.h"
#include "ui/dialogs/dialog_ids.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(AssetManagementController, Component);

namespace {

using DownloadState = SingleLevel::DownloadState;

constexpr const char* kRepeatingProbe = "CheckInternetOnRepeat";
constexpr float kProbeIntervalSeconds = 1;
constexpr int kLeastSpaceMb = 100;
constexpr int kLeastSpaceForAllMb = 150;
constexpr int kUnknownSizeMb = 20;
constexpr int64_t kBytesInMb = 1'000'000;

ContentService& Downloads() { return Platform::Get().content; }

}  // namespace

void AssetManagementController::Describe(ClassInfo<AssetManagementController>& info) {
  // Each of these switches can only put an obstacle in the way. None of them makes a missing
  // connection or missing space look present.
  info.Field("forceWall", &AssetManagementController::forceWall)
      .Field("forceOffline", &AssetManagementController::forceOffline)
      .Field("forceLowStorage", &AssetManagementController::forceLowStorage)
      .Field("forceMobileData", &AssetManagementController::forceMobileData);
  info.Operation("LevelFinishedReaction", &AssetManagementController::LevelFinishedReaction)
      .Operation("CleanCache", &AssetManagementController::CleanCache);
}

int AssetManagementController::GetAvailableSpace() {
  // An unknown amount counts as exactly 100. That is enough for a dialog's download, which asks
  // for no less than 100, but not for a background one: over mobile data it needs more than 100,
  // and for all levels at least 150.
  return Platform::Get().device.FreeSpaceMb().value_or(kLeastSpaceMb);
}

void AssetManagementController::CleanCache() {
  const bool cleared = Downloads().ClearCache();
  Log::Info("AssetManagement {}", cleared ? "Successfully cleaned the cache." : "Cache is being used.");
}

void AssetManagementController::OnCreate() {
  // The first instance stays, and a later one removes its own object.
  if (instance) return object->Destroy();
  instance = this;
}

void AssetManagementController::OnStart() { Downloads().Initialize(); }

Routine AssetManagementController::CheckLevelDownloadState(Ref<SingleLevel> level, Content::Join mergeMode) {
  const Request<ContentLocations> locations = Downloads().Locate(level->GetLabelsForDownload(), mergeMode);
  co_await locations;
  if (locations.Succeeded()) {
    const Request<int64_t> size = Downloads().DownloadSize(locations.Result());
    co_await size;
    // Zero bytes left to fetch means that all of the content is here. A failed query falls through
    // and counts as missing content.
    if (size.Succeeded() && size.Result() == 0) {
      Log::Info("Loading.. checking level ready {}", level->levelName);
      co_return;
    }
  }
  level->SetDownloadState(DownloadState::NotDownloaded);
  // A level may be checked more than once, but must stand in the list once, or it would be
  // downloaded and counted twice.
  if (std::ranges::count(onlineLevels, level) == 0) onlineLevels.push_back(level);
  Log::Info("Loading.. checking level failed {}", level->levelName);
}

bool AssetManagementController::DidHitTheWall() const {
  return forceWall || (!onlineLevels.empty() && LevelOrder::instance->IsWallHit());
}

void AssetManagementController::LevelsLoaded(bool onGameStarted) {
  if (onlineLevels.empty()) return Log::Info("AssetManagement Nema nivoa za skidanje");
  Run(checkInternetConnection([this, onGameStarted](bool answered) {
    // The wall is judged when the probe has answered, not when it was sent, as a download may have
    // shortened the list in between.
    if (DidHitTheWall() && !onGameStarted) return ShowWallDialog(answered);
    DownloadInBackground(answered);
  }));
}

// Calls the action in either case, with false when the probe fails. The action is held by value
// because it is needed after the wait.
Routine AssetManagementController::checkInternetConnection(std::function<void(bool)> action) {
  const Request<> probe = Platform::Get().network.Probe();
  co_await probe;
  action(probe.Succeeded());
}

AssetManagementController::Connection AssetManagementController::ConnectionAfterProbe(bool answered) const {
  if (!answered || forceOffline) {
    Log::Info("Doesn't have internet");
    return Connection::None;
  }
  // The probe has answered, so there is a connection. Whatever is not a local network is treated
  // as mobile data, the more careful choice.
  const bool cellular = forceMobileData || Platform::Get().network.GetReachability() != Reachability::LocalNetwork;
  Log::Info("AssetManagement Has internet");
  Log::Info("AssetManagement Connected via {}", cellular ? "Cellular" : "WiFi/Wired");
  return cellular ? Connection::Cellular : Connection::Local;
}

void AssetManagementController::DownloadInBackground(bool answered) {
  Log::Info("AssetManagement: has available levels");
  const Connection connection = ConnectionAfterProbe(answered);
  // The list was filled when the probe began but may be empty by now, and `front` below needs an
  // element.
  if (isCurrentlyDownloading || onlineLevels.empty()) return;
  if (connection == Connection::Local) {
    Run(DownloadAllLevels());
  } else if (connection == Connection::Cellular && GetAvailableSpace() > kLeastSpaceMb && !forceLowStorage) {
    // Over mobile data one level is fetched for each call. A local network gets the whole list,
    // and there the space is checked before each level.
    Run(DownloadSingleLevel(onlineLevels.front()));
  }
}

void AssetManagementController::ShowWallDialog(bool answered) const {
  Log::Info("AssetManagement: DidHitTheWall");
  const DialogIDs reason = WallDialog(answered);
  for (const DialogIDs covered : {DialogIDs::ChooseLevel, DialogIDs::MainMenu, DialogIDs::GamePlayMenu}) {
    UIManager::closeDialog.Raise(covered);
  }
  UIManager::showDialog.Raise(reason);
}

DialogIDs AssetManagementController::WallDialog(bool answered) const {
  // Space is judged before the connection, so a full device without a network is asked to clear
  // space first.
  if (GetAvailableSpace() < kLeastSpaceMb || forceLowStorage) {
    Log::Info("AssetManagement No room for additional content");
    return DialogIDs::AdditionalContentClearSpaceDialog;
  }
  const Connection connection = ConnectionAfterProbe(answered);
  if (connection == Connection::None) return DialogIDs::AdditionalContentConnectToInternetDialog;
  return connection == Connection::Cellular ? DialogIDs::AdditionalContentMobileDataDialog
                                            : DialogIDs::AdditionalContentWifiDialog;
}

void AssetManagementController::NoInternetOnLevelLoadShown() {
  // Every failed attempt asks again, and one probe at a time is enough.
  StopCheckingOnRepeat();
  Run(kRepeatingProbe, CheckInternetOnRepeat());
}

void AssetManagementController::StopCheckingOnRepeat() { StopRoutine(kRepeatingProbe); }

Routine AssetManagementController::CheckInternetOnRepeat() {
  while (true) {
    // The second is counted from the last answer, so probes never overlap: one that takes 4
    // seconds makes a round of 5.
    co_await Seconds(kProbeIntervalSeconds);
    const Request<> probe = Platform::Get().network.Probe();
    co_await probe;
    if (probe.Succeeded()) break;
  }
  // Reached only after a probe has succeeded. `StopCheckingOnRepeat` ends the routine before this
  // line and leaves the dialog alone.
  UIManager::closeDialog.Raise(DialogIDs::NoInternetLevelDialog);
}

Routine AssetManagementController::PreloadAssetsCoroutine(Ref<SingleLevel> level) {
  const Request<ContentLocations> locations = Downloads().Locate(level->GetLabelsForDownload(), Content::Join::Union);
  co_await locations;
  if (locations.Succeeded()) {
    const Request<> download = Downloads().Download(locations.Result());
    co_await download;
    if (download.Succeeded()) co_return level->SetDownloadState(DownloadState::Downloaded);
  }
  // The level's state is left as it was, and the caller goes on normally, so its flags are cleared
  // after a failure too.
  Log::Info("downloadFailed");
}

Routine AssetManagementController::DownloadSingleLevel(Ref<SingleLevel> level) {
  isCurrentlyDownloading = true;
  co_await PreloadAssetsCoroutine(level);
  isCurrentlyDownloading = false;
  RefreshLevelsList();
}

Routine AssetManagementController::DownloadAllLevels() {
  isCurrentlyDownloading = true;
  // A copy, as a dialog's download may prune the list in the meantime.
  const std::vector<Ref<SingleLevel>> levels = onlineLevels;
  for (const Ref<SingleLevel> level : levels) {
    // Checked again before each level, as the one before has used some space: with 170 free, a
    // level of 30 leaves 140 and ends the loop. A level that merely fails does not end it.
    if (GetAvailableSpace() < kLeastSpaceForAllMb) {
      Log::Info("AssetManagement no more space");
      break;
    }
    Log::Info("Downloading online level: {}", level->levelName);
    co_await PreloadAssetsCoroutine(level);
    co_await NextFrame();
  }
  Log::Info("AssetManagement All levels downloaded");
  co_await NextFrame();
  isCurrentlyDownloading = false;
  RefreshLevelsList();
}

void AssetManagementController::DownloadNextLevelsFromDialog(int count, Ref<DownloadDialog> dialog) {
  // Only another dialog's download holds this one back. `isCurrentlyDownloading` is not consulted,
  // so it may run beside a background download.
  if (!downloadFromDialogStarted) Run(DownloadNextXLevels(count, dialog));
}

Routine AssetManagementController::DownloadNextXLevels(int count, Ref<DownloadDialog> dialog) {
  downloadFromDialogStarted = true;
  const std::vector<Ref<SingleLevel>> levels = NextOnlineLevels(count);
  int arrived = 0;
  for (const Ref<SingleLevel> level : levels) {
    Log::Info("Downloading online level: {}", level->levelName);
    if (GetAvailableSpace() < kLeastSpaceMb) {
      Log::Info("no more space");
      break;
    }
    co_await PreloadAssetsCoroutine(level);
    // Unlike the background download, this one ends at the first failure.
    if (level->downloadState != DownloadState::Downloaded) break;
    dialog->SetProgress(++arrived);
  }
  // The flag and the list are put in order before the dialog hears of the result, so that a new
  // download can be started from there.
  downloadFromDialogStarted = false;
  RefreshLevelsList();
  // Compared with the levels found, not with `count`: if 3 are asked for and 2 are missing, 2
  // arrivals are complete. With none missing, 0 equals 0 and the dialog completes at once.
  if (arrived == std::ssize(levels)) {
    dialog->DownloadComplete();
  } else {
    dialog->DownloadFailed();
  }
}

void AssetManagementController::GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> dialog) {
  Run(GetSizeNextXLevels(count, dialog));
}

Routine AssetManagementController::GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog) {
  std::vector<std::string> labels;
  for (const Ref<SingleLevel> level : NextOnlineLevels(count)) {
    std::ranges::copy(level->GetLabelsForDownload(), std::back_inserter(labels));
  }
  Routine measure = GetDownloadSizeCoroutine(labels, Content::Join::Union);
  co_await measure;
  dialog->SetSizeOfDownload(lastSize < 1 ? kUnknownSizeMb : static_cast<int>(lastSize / kBytesInMb));
}

Routine AssetManagementController::GetDownloadSizeCoroutine(std::vector<std::string> labels, Content::Join mergeMode) {
  const Request<ContentLocations> locations = Downloads().Locate(labels, mergeMode);
  co_await locations;
  // Keeps a failure below from passing off the previous measurement as this one.
  lastSize = -1;
  if (locations.Succeeded()) {
    const Request<int64_t> size = Downloads().DownloadSize(locations.Result());
    co_await size;
    if (size.Succeeded()) lastSize = size.Result();
  }
  Log::Info("{}", lastSize < 0 ? "Failed" : "Succeeded");
  Log::Info("AssetManagement GetDownloadSizeCoroutine: 3");
}

std::vector<Ref<SingleLevel>> AssetManagementController::NextOnlineLevels(int count) const {
  // The clamp keeps the end iterator inside the list: asking for 5 of 3 levels gives 3, and a
  // negative count gives none.
  return {onlineLevels.begin(), onlineLevels.begin() + Clamp(count, 0, static_cast<int>(onlineLevels.size()))};
}

void AssetManagementController::RefreshLevelsList() {
  std::erase_if(onlineLevels, [](Ref<SingleLevel> level) { return level->downloadState == DownloadState::Downloaded; });
}

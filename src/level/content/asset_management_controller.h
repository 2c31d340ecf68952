// AssetManagementController: finds the levels that still need a download, fetches them in the background, and stops
// the player at the download wall, with a dialog that says why, when the levels at hand run out.
#pragma once

#include "engine/assets/content.h"
#include "engine/core/component.h"

class DownloadDialog;
class SingleLevel;
enum class DialogIDs;

class AssetManagementController : public Component {
 public:
  static void Describe(ClassInfo<AssetManagementController>& info);
  static inline Instance<AssetManagementController> instance;
  /// In megabytes.
  static int GetAvailableSpace();
  static void CleanCache();

  void OnCreate() override;
  void OnStart() override;

  /// Notes the level as one to download unless all of its content is at hand.
  Routine CheckLevelDownloadState(Ref<SingleLevel> level, Content::Join mergeMode);
  /// Starts a background download or, at the wall and not `onGameStarted`, shows the dialog that fits.
  void LevelsLoaded(bool onGameStarted);
  void LevelFinishedReaction() { LevelsLoaded(false); }
  bool DidHitTheWall() const;

  /// Probes every second, and closes the no-internet dialog when the connection is back.
  void NoInternetOnLevelLoadShown();
  void StopCheckingOnRepeat();

  void DownloadNextLevelsFromDialog(int count, Ref<DownloadDialog> dialog);
  void GetDownloadSizeFromDialog(int count, Ref<DownloadDialog> dialog);

 private:
  enum class Connection { None, Cellular, Local };

  Routine checkInternetConnection(std::function<void(bool)> action);
  Routine CheckInternetOnRepeat();
  // `answered` is the probe's result.
  Connection ConnectionAfterProbe(bool answered) const;
  void DownloadInBackground(bool answered);
  void ShowWallDialog(bool answered) const;
  DialogIDs WallDialog(bool answered) const;

  Routine DownloadSingleLevel(Ref<SingleLevel> level);
  Routine DownloadAllLevels();
  Routine DownloadNextXLevels(int count, Ref<DownloadDialog> dialog);
  /// The level's download state tells afterwards whether it worked.
  Routine PreloadAssetsCoroutine(Ref<SingleLevel> level);
  Routine GetSizeNextXLevels(int count, Ref<DownloadDialog> dialog);
  Routine GetDownloadSizeCoroutine(std::vector<std::string> labels, Content::Join mergeMode);
  std::vector<Ref<SingleLevel>> NextOnlineLevels(int count) const;
  void RefreshLevelsList();

  bool forceWall = false, forceOffline = false, forceLowStorage = false, forceMobileData = false;

  /// The levels whose content is missing, in the order in which they were found.
  std::vector<Ref<SingleLevel>> onlineLevels;
  /// Bytes; -1 after a failed query.
  int64_t lastSize = 0;
  bool isCurrentlyDownloading = false;
  bool downloadFromDialogStarted = false;
};

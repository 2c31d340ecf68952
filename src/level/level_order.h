// LevelOrder: the playing order of the levels, and the flow around one: starting, finishing, skipping and leaving it.
#pragma once

#include "engine/core/component.h"
#include "level/level_manager.h"
#include "level/single_level.h"

class Animator;
class Text;
enum class CompletionType;
class Group;

using LevelsReordable = std::vector<Ref<SingleLevel>>;

class LevelOrder : public Component {
 public:
  /// Level names, as an order or a blacklist is stored and fetched.
  struct LevelsOrderList {
    static LevelsOrderList Of(const LevelsReordable& levels);

    bool Contains(const std::string& name) const;
    std::string GetJson() const;
    /// False, and nothing changes, unless the text is an object with a "levelNames" list of texts.
    bool LoadFromJson(const std::string& json);

    std::vector<std::string> levelNames;
  };

  static void Describe(ClassInfo<LevelOrder>& info);
  static inline Instance<LevelOrder> instance;
  /// The last level has ended as the active one, in this run.
  static inline Static<bool> allLevelsFinished;

  LevelOrder();
  void Validate() override;
  void OnStart() override;

  // Ordering.
  void SortLevelsByOrder(bool loadLevelAfterGenerate);
  void GenerateLevels(bool loadLevelAfterGenerate);
  void FetchLevelOrderCompleted() { SortLevelsByOrder(false); }
  void FetchLevelOrderFailed() { SortLevelsByOrder(false); }
  /// After a desktop store has brought the progress from its cloud.
  void SteamAfterLoad();
  /// After a save slot has replaced the levels' states.
  void LoadLevelAfterLoadProgress();

  // Starting.
  /// Play was pressed.
  void ActiveLevelStarted();
  void AnimateCameraToLevel();
  void SpawnLevelByIndex(int index, bool forceLoad);
  void RestartLevel();
  void ForceRestartLevel() { RestartLevel(); }
  void NextLevel();
  void PreviousLevel();
  /// Makes the level that the loader names the active one, and loads it.
  void LoadLevelFromScene();
  /// The loader's, after each full load.
  void LevelLoaded();

  // Ending.
  void LevelFinishedReaction(const std::string& reactionId, CompletionType completionType);
  void LevelCompletedDialogClosed();
  void LoadFinalLevelAgain();
  /// Nothing leaves a level while a thing is held.
  static bool CanLeaveLevel();
  void ExitNotFinishedLevel();

  // Progress as a whole. Locking and unlocking store nothing.
  void ResetLevelProgress();
  void UnLockAllLevels();
  void LockAllLevelsAfterFirst();

  int GetActiveLevelIndex() const { return activeLevelIndex; }
  int GetCurrentLevelIndex() const { return startedLevelIndex; }
  bool IsActiveLevelPlaying() const { return isActiveLevelPlaying; }
  /// The loaded level has been finished or skipped.
  bool HasLevelEnded() const { return endingBooked; }
  /// -1 when no level of the playing order has its name.
  int GetLevelsIndex(Ref<SingleLevel> level) const;
  /// Locked beyond the end.
  SingleLevel::LevelState GetLevelState(int levelIndex) const;
  std::string GetLevelname(int levelIndex) const { return finalLevels.at(levelIndex)->levelName; }
  bool AreAllLevelsCompleted() const;
  /// Skipped ones count too.
  int CountCompletedLevels() const;
  Ref<SingleLevel> GetNextDefaultSingleLevel(Ref<SingleLevel> current) const { return Neighbour(current, 1); }
  Ref<SingleLevel> GetPreviousDefaultSingleLevel(Ref<SingleLevel> current) const { return Neighbour(current, -1); }

  /// The player is about to run out of levels that need no download.
  bool IsWallHit() const;
  void StartCheckAllLevelsDownloadState();

  /// The names of the levels that come first; all others follow by number.
  std::vector<std::string> openingLevels;
  /// The levels in the stored order, without the blacklisted ones.
  LevelsReordable defaultLevels;
  /// The playing order: passed levels, the active one, final ones, locked ones. Every level index is a position in it.
  LevelsReordable finalLevels;
  /// The furthest level, which Play starts.
  int activeLevelIndex = 0;
  /// The level being played, or last played.
  int startedLevelIndex = 0;
  bool isActiveLevelPlaying = true;
  /// The game opens inside the level instead of the menu.
  bool loadFromScene = false;
  Ref<Text> levelText;

 private:
  int LastIndex() const { return static_cast<int>(finalLevels.size()) - 1; }
  Ref<SingleLevel> ActiveLevel() const { return finalLevels.at(activeLevelIndex); }
  Ref<SingleLevel> StartedLevel() const { return finalLevels.at(startedLevelIndex); }
  Ref<SingleLevel> Neighbour(Ref<SingleLevel> current, int step) const;

  LevelsReordable WithoutBlacklisted(const LevelsOrderList& blacklist) const;
  bool IsInUse(Ref<SingleLevel> level) const;
  void LoadStates();
  /// True when one of them is the active level.
  bool PlaceFinalLevels();
  void ActivateFirstLockedLevel();
  void ContinueLoading();

  void SpawnActiveLevel();
  void WaitAndSpawnActive();
  Routine WaitAndSpawnByIndexLevel(Ref<SingleLevel> level);
  void WaitAndLoadNewLevel();
  void WaitAndLoadWhenExit();
  /// Covers the screen, and calls `load` once the cover is in place.
  void LoadBehindCover(std::string_view name, void (LevelOrder::*load)());
  void Load(Ref<SingleLevel> level, LevelManager::TypeOfLoading why);
  void ShowLevelNumber(int index);

  void FinishLevel();
  void SkipLevel();
  void EndPlay();
  void Advance(void (SingleLevel::*markAsFinal)());
  Routine WaitAndFinishLevel(float delay);
  Routine WaitAndShowLevelDoneDialog(float waitTime);
  void SetAquariumFinishShown(bool shown);

  Routine CheckAllLevelsDownloadState();

  Ref<LevelManager> levelManager;
  bool unlockAllLevels = false;
  /// The zones' close button, which fades while the aquarium opens.
  Ref<Group> closeZoomZone;
  /// Shields the level from the aquarium's opening until the level-done dialog.
  Ref<SceneObject> blockGamePlay;
  Ref<Animator> cameraAnimator, playSectionAnimator;

  bool endingBooked = false;
  bool loadFinalAgain = false;
  bool checkedAddressablesLevels = false;
  RoutineHandle downloadStateCheck, aquariumFinish;
};

// SingleLevel: the record of one level. It holds the level's tasks and stored progress, and books a finish or a skip.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class TaskCollection;
struct LiveOpsField;

class SingleLevel : public Asset {
 public:
  // All of these are stored by name.
  /// Active is the furthest level, the one that Play starts. The Final states mark the last level of the order.
  enum class LevelState { Locked, Active, Skipped, Completed, FinalFinished, FinalSkipped };
  enum class DownloadState { InBuild, Downloaded, NotDownloaded, NotButShouldBeDownloaded };
  enum class LevelDifficulty { Easy, Medium, Hard };
  // clang-format off
  enum class Worlds {
    Temple, SnailHouse, SkyWorkroom, DwarvenFactory, IceCave, FantasyGarden, TempleThroneRoom, AirshipLandingDock,
    ForestCave, Desert, CrystalMine, TownMarket, WinterTree, SeaBottom, Island, Graveyard, CelestialTemple, DragonLiar,
    MushroomCave, GiantsKitchen, Swamp, Dungeon, MagicGate, RestingCaravan, AquariumWorld, RaceTrack, MountainGuardian,
    JunkYardHouse, AquaHouse, Pub, TimeMachineGuardian, WinterSleep, Korea, Japan, World35, World36, World37, World38,
    World39, World40, World41, World42, World43, World44, World45, World46, World47, World48, World49, World50,
    WorldTest
  };
  // clang-format on

  static void Describe(ClassInfo<SingleLevel>& info);

  SingleLevel();
  void Validate() override;

  // The state. Every setter stores it.
  void SetLevelState(LevelState state);
  void SetLevelActive() { SetLevelState(LevelState::Active); }
  void SetLevelActiveIfNotPassed();
  void SetLevelFinalFinished() { SetLevelState(LevelState::FinalFinished); }
  /// Never replaces FinalFinished.
  void SetLevelFinalSkipped();
  /// A text that names no state changes nothing.
  void SetLevelStateDirectly(const std::string& state);
  std::string GetLevelStateDirectly() const;
  std::string GetLevelUniqueNameDirectly() const;
  void SaveLevelState() const;
  void LoadLevelState();
  void ClearLevelsState() const;
  /// Completed or Skipped.
  bool IsPassed() const { return levelState == LevelState::Completed || levelState == LevelState::Skipped; }

  void SetDownloadState(DownloadState state);
  void SaveDownloadState() const;
  void LoadDownloadState();
  void ClearDownloadState() const;
  /// Content with any of these labels is needed to play the level.
  std::vector<std::string> GetLabelsForDownload() const;

  // Playing.
  void LevelStarted() const;
  void LevelCompleted();
  void LevelSkipped();
  /// Counts a second, unless a dialog covers the level.
  void TimerTick();
  void SetLevelStartTime() { secondsInLevel = 0; }
  float GetTimeSpentOnLevel() const { return static_cast<float>(secondsInLevel); }
  /// For a first completion, by the tables at the order's active position.
  int GetPoints(float secondsUsed);
  /// The points of every level finished or skipped so far, which the ranking shows.
  static int TotalScore();
  int GetLiveOpsPointsForCurrentLevel(const LiveOpsField& liveOpsField) const;

  // The tasks.
  void SetAllNotCompleted();
  /// Gives each of the last two collections, the key and the aquarium, a hint group of its own.
  void FixAquariumTasks();

  /// Chapter and number, such as "15.5"; the key of everything that belongs to the level.
  std::string levelName;
  Worlds levelWorld = Worlds::Temple;
  std::vector<Ref<TaskCollection>> taskCollection;
  /// The interactable names that belong to zoom zones.
  std::vector<std::string> zoomZoneNames;
  LevelDifficulty levelDifficulty = LevelDifficulty::Easy;
  LevelState levelState = LevelState::Locked;
  DownloadState downloadState = DownloadState::InBuild;
  /// Its position in the playing order when it was last spawned from one.
  int levelIndex = 0;
  int secondsInLevel = 0;

 private:
  enum class Ending { Finished, Skipped };

  std::string StateKey() const { return "LevelState" + GetLevelUniqueNameDirectly(); }
  std::string DownloadStateKey() const { return "LevelDownloadState" + GetLevelUniqueNameDirectly(); }
  void ReportEnding(Ending ending) const;
  void TellStoryAndTuner(Ending ending);

  std::string levelDescription;
  /// A finish within `maxPointsTime` seconds earns `maxPoints`; they run out at `zeroPointsTime`.
  int maxPoints = 1000;
  float maxPointsTime = 10;
  float zeroPointsTime = 600;
  /// `zeroPointsTime` and `maxPoints` for each position of the playing order.
  std::vector<int> zeroPointTimes, maxPointAwarded;
};

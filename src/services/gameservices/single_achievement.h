// One achievement and the player's progress in it. Its whole record is stored, and wins over what content says.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/clock.h"

class SingleAchievement : public Asset {
 public:
  // Both are stored by number.
  enum class AchievementType {
    TUTORIAL_COMPLETED,
    USE_HINT_X_TIMES,
    USE_SKIP_X_TIMES,
    WATCH_VIDEO_X_TIMES,
    COMPLETE_X_LEVELS,
    COMPLETE_ALL_LEVELS,
    FINISH_X_LEVELS_IN_Y_MINUTES,
    FINISH_X_MINIGAMES,
    COLLECT_X_ITEMS,
  };
  enum class AchievementName {
    USE_HINT_3_TIMES,
    USE_HINT_6_TIMES,
    USE_HINT_9_TIMES,
    USE_SKIP_1_TIME,
    USE_SKIP_3_TIMES,
    USE_SKIP_5_TIMES,
    WATCH_5_REWARDED_VIDEOS,
    WATCH_10_REWARDED_VIDEOS,
    WATCH_20_REWARDED_VIDEOS,
    WATCH_50_REWARDED_VIDEOS,
    COMPLETE_10_LEVELS,
    COMPLETE_50_LEVELS,
    COMPLETE_100_LEVELS,
    COMPLETE_ALL_LEVELS,
    TUTORIAL_COMPLETED,
    FINISH_3_LEVELS_IN_10_MINUTES,
    FINISH_5_LEVELS_IN_10_MINUTES,
    FINISH_10_MINIGAMES,
    FINISH_30_MINIGAMES,
    FINISH_50_MINIGAMES,
    COLLECT_50_ITEMS,
  };

  static void Describe(ClassInfo<SingleAchievement>& info);
  void OnEnable() override;
  void OnDisable() override { Store(); }

  /// One that is not incremental unlocks at its first step.
  void StepCompleted(int numberOfSteps);
  /// Unlocks when `steps` of these, in this run, fall within `numberOfMinutes`.
  void TimedStepCompleted();
  /// Also when it is done already.
  void UnlockAchievement();
  /// Reports it again if it is done.
  void UpdateAchivement();
  /// Gives the service the progress that was made while nobody was signed in.
  void CatchUp() const;
  void ResetAchievement();
  // For stores that show partial progress; the connected one counts steps itself.
  void SetAchievementProgress(float /*progress*/) {}
  void SetAchievementProgress(int /*stCompleted*/, int /*maxSteps*/) {}

  bool isIncremental = false;
  std::string googleAchId, appleAchId, steamAchId, huaweiAchId;
  AchievementName achievementName = AchievementName::USE_HINT_3_TIMES;
  AchievementType achievementType = AchievementType::TUTORIAL_COMPLETED;
  int steps = 0;
  int stepsCompleted = 0;
  bool achievementDone = false;
  int numberOfMinutes = 0;

 private:
  std::string Key() const;
  void Store() const;
  void ReportToAnalytics() const;

  std::vector<Moment> timesOfSteps;
};

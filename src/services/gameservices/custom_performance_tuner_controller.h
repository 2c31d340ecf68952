// Tells the performance tuner which level is being loaded or played, and how long its load took.
#pragma once

#include "engine/core/component.h"
#include "level/level_manager.h"

class CustomPerformanceTunerController : public Component {
 public:
  enum class LoadingControll { Invalid, LoadingLevel, LevelLoaded, LevelFinished };

  static inline Instance<CustomPerformanceTunerController> instance;

  /// The tuner's number for a level: 1.1 is 1 and 20.5 is 100. Any other name gives 0, which means invalid.
  static int LevelValue(const std::string& levelName);

  void OnCreate() override { instance = this; }
  void OnStart() override { Run(StartTuner()); }

  void LevelStartedLoading(Ref<SingleLevel> level, LevelManager::TypeOfLoading loading);
  void LevelLoaded(Ref<SingleLevel> level);
  void LevelFinished(Ref<SingleLevel> level);

 private:
  Routine StartTuner();
  Routine TimeLoading(Ref<SingleLevel> level);

  bool levelDidLoad = false;
  RoutineHandle timing;
};

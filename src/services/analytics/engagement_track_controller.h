// One-time analytics events for coming back after some days, for time played, and for levels ended in one run.
#pragma once

#include "engine/core/component.h"

class EngagementTrackController : public Component {
 public:
  static inline Instance<EngagementTrackController> instance;

  void OnStart() override;
  void OnDestroy() override;

  /// A level was completed or skipped.
  void LevelFinished();

 private:
  void CheckRetention();
  void CountSecond();

  Moment firstSessionEntryTime;
  int secondsInGameTotal = 0;
  int finishedLevels = 0;
};

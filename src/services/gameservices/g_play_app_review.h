// Asks the player for a review. From the settings, the store page stands in for a sheet that did not really show.
#pragma once

#include "engine/core/component.h"

class GPlayAppReview : public Component {
 public:
  static inline Instance<GPlayAppReview> instance;

  static void Describe(ClassInfo<GPlayAppReview>& info);
  void OnCreate() override { instance = this; }

  /// Replaces a request that is still running.
  void CallAppRate(bool fromSettings);
  /// Opens the game's store page.
  void RateFunct();
  void LogRateImpression();

 private:
  Routine CallAppRateCor(bool fromSettings);

  RoutineHandle review;
};

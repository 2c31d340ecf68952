// Level 25.5: the fish that swim past the portholes, over and over: 3, 8, 1 and 6. The level's reactions show each.
#pragma once

#include "engine/core/component.h"

class FishLooper_25_5 final : public Component {
 public:
  static void Describe(ClassInfo<FishLooper_25_5>& info);
  void OnEnable() override;
  void OnDisable() override;

  /// Bound in the level: starts a loop and keeps it.
  void EnableLoop();

  double shortWait = 0.7;
  double longWait = 1.5;
  /// A whole round has been shown; from then on the loop starts again whenever the object shows.
  bool started = false;

 private:
  Routine LoopFishes();

  RoutineHandle loop;
};

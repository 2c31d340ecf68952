// Level 20.5: the giant's clock. Once switched on, its two hands step for ever through a list of angle pairs, with a
// tick for each turn and a pause after it.
#pragma once

#include "engine/core/component.h"

class KazaljkeAnimation_20_5 final : public Component {
 public:
  static void Describe(ClassInfo<KazaljkeAnimation_20_5>& info);
  void Validate() override;
  /// Starts the hands again from where they stand, towards the step they were turning to.
  void OnEnable() override;
  /// Starts a loop; one that already runs goes on beside it.
  void SetKazaljkeActive();

  Ref<SceneObject> velikaKazaljka;
  Ref<SceneObject> malaKazaljka;
  /// Degrees for each step; the big hand's list gives the number of steps.
  std::vector<float> velikaKazaljkaAngles;
  std::vector<float> malaKazaljkaAngles;
  int currentState = 0;
  float time = 0.5f;
  float delay = 0.3f;
  bool kazaljkeActive = false;

 private:
  Routine PlayAnimationLoop();

  float lerpValue = 0;
  RoutineHandle tempCor;
};

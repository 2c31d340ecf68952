// Level 19.4: eyes in the dark that blink now and then, each on its own random beat.
#pragma once

#include "engine/core/component.h"

class EyeAnim_19_4 final : public Component {
 public:
  static void Describe(ClassInfo<EyeAnim_19_4>& info);
  void Validate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  /// A blink, when the eye shows.
  void StartBlinkCor();

  /// The open eye: the first is hidden last and shown first, the second the other way round.
  std::vector<Ref<SceneObject>> eyeSprites;
  float timeBetweenSpriteSwitch = 0.1f;

 private:
  Routine Blink();

  RoutineHandle tempCor;
};

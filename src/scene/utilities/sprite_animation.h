// SpriteAnimation: a flip-book that shows one of its objects at a time.
#pragma once

#include "engine/core/component.h"

class SpriteAnimation : public Component {
 public:
  static void Describe(ClassInfo<SpriteAnimation>& info);
  void OnCreate() override;

  /// From the first page. Without `loop` the last one stays.
  void PlayAnimation();
  void ActivateOnly(int id);

 private:
  Routine Flip();

  std::vector<Ref<SceneObject>> spritesArray;
  float timeBetweenSprites = 0.1f;
  bool playOnAwake = false, loop = false;

  RoutineHandle tempCor;
};

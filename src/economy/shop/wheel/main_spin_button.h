// The menu's button to the wheel: it turns while a spin is to be had, and otherwise counts down to the next.
#pragma once

#include "engine/core/component.h"

class Animator;
class Material;

class MainSpinButton : public Component {
 public:
  static void Describe(ClassInfo<MainSpinButton>& info);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState();
  void ShowTime();

  /// Holds the countdown's text.
  Ref<SceneObject> timeObject;
  Ref<Animator> spinObjectAnimator;
  Ref<Material> imagesMaterial;
};

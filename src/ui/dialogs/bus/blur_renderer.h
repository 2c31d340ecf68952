// What sets a dialog off from the game behind it: a dim, or a blurred picture of the game.
#pragma once

#include "engine/core/component.h"

class Animator;
class Camera;
class Material;

class BlurRenderer : public Component {
 public:
  static void Describe(ClassInfo<BlurRenderer>& info);
  static inline Instance<BlurRenderer> instance;

  void OnStart() override;

  void ShowBlur();
  void HideBlur();

 private:
  void FadeTo(float alpha);
  Routine Fade(float alpha);

  bool useDimInsteadOfBlur = true;
  Ref<Animator> dimObject;
  Ref<Camera> blurCamera;
  Ref<Material> blurMaterial;
  int maxTextureSize = 1024;

  Color matColor;
  bool blurActive = false;
  RoutineHandle fade;
};

/// Lets content switch the dim on its object.
class DialogsDimController : public Component {
 public:
  static void Describe(ClassInfo<DialogsDimController>& info);
  static inline Instance<DialogsDimController> instance;

  void OnCreate() override { instance = this; }

  void ShowDim();
  void HideDim();
};

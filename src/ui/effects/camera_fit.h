// What fits a camera to the screen, or to another camera.
#pragma once

#include "engine/core/component.h"

class Camera;

/// Puts bars beside its camera's picture on a screen that is narrower or wider than the art allows.
class FixIphoneXCamera : public Component {
 public:
  static Rect ViewportFor(float aspect);
  void OnFrame() override;

 private:
  Vec2 lastResolution{0};
};

/// Keeps its camera at the zoom and the place of another: by default, the main one.
class OrtoFollowCamera : public Component {
 public:
  static void Describe(ClassInfo<OrtoFollowCamera>& info);
  void OnLateFrame() override;

 private:
  Ref<Camera> cameraToFollow;
};

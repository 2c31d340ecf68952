// CameraFraming: keeps a camera on its object, just far enough away to see an area round it on any screen.
#pragma once

#include "engine/core/component.h"

class Camera;

class CameraFraming : public Component {
 public:
  static void Describe(ClassInfo<CameraFraming>& info);

  void OnEnable() override { Frame(); }
  void OnLateFrame() override { Frame(); }

 private:
  void Frame();

  Ref<Camera> camera;
  /// In world units.
  Vec2 area{1};
};

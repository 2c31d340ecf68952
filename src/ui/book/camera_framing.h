// CameraFraming: keeps a camera on a subject, just far enough away to see an area round it on any screen.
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
  /// With none, its own object.
  Ref<SceneObject> subject;
  /// In the subject's own units.
  Vec2 area{1};
};

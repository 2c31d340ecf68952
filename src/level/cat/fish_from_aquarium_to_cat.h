// FishFromAquariumToCat: a fish or a mouse that flies to the cat when it is shown, and is caught.
#pragma once

#include "engine/core/component.h"

class Camera;

class FishFromAquariumToCat : public Component {
 public:
  static void Describe(ClassInfo<FishFromAquariumToCat>& info);

  void OnEnable() override;
  void OnFrame() override;

 private:
  Vec3 StartPoint() const;

  bool isFish = true;
  Ref<SceneObject> targetTransform, initialPosition;
  /// False when `initialPosition` lies on the interface, and must be mapped from one camera to the other.
  bool initPositionIsGood = true;
  Ref<Camera> canvasCamera, mainCamera;
  /// Units a second.
  float speed = 10;

  bool didCallAnim = false;
};

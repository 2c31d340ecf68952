// Level 26.4: a flare gun. While it is in use a target wanders between a left and a right band; a shot hits when the
// target stands inside a fixed window. A miss costs a reload, during which the target stands still.
#pragma once

#include "scene/interactables/interactable_object.h"

class BoxCollider;

class FlareGun_26_4 final : public InteractableObject {
 public:
  static void Describe(ClassInfo<FlareGun_26_4>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  void MouseDown(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override { InteractableObject::MouseUp(position, isClick); }

  /// The use of the gun begins and ends; the level calls these.
  void Selected();
  void Deselected();

 private:
  void GetNewPos();
  void Reload() { reloading = false; }
  void Finish();

  Ref<SceneObject> target;
  Vec2 leftSide{0}, rightSide{0}, yValue{0};
  Vec3 aimRandomPos{0};
  Ref<BoxCollider> flareGunCol;
  bool finished = false;
  bool reloading = false;
};

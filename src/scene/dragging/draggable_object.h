// DraggableObject: a thing that moves with the pointer.
#pragma once

#include "scene/interactables/interactable_object.h"

/// When let go it vanishes, unless a kind on its object judges drops.
class DraggableObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<DraggableObject>& info);
  void OnStart() override;
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

  void ReturnToStartPosition();

 private:
  /// Both in the world, at the press. An item from the bar is never pressed, so it sits right under the pointer.
  Vec3 mouseStartPosition{0}, objectStartPosition{0};
};

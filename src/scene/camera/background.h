// Background: the backdrop of a level. Dragging it pans the view, and its box sets the view's limits.
#pragma once

#include "scene/camera/miss_tap.h"
#include "scene/interactables/interactable_object.h"

class Background : public InteractableObject {
 public:
  void OnStart() override;
  /// Takes up the selected inventory item, if it can be dragged.
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

 private:
  MissTap missTap;
};

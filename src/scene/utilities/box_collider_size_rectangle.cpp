/*
 * Copies the widget box's size and centre to the collider at start and whenever RefreshPosition is
 * called; later changes of the box need another call.
 */
#include "scene/utilities/box_collider_size_rectangle.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/widgets/box.h"

REGISTER_CLASS(BoxColliderSizeRectangle, Component);

void BoxColliderSizeRectangle::Describe(ClassInfo<BoxColliderSizeRectangle>& info) {
  info.Operation("RefreshPosition", &BoxColliderSizeRectangle::RefreshPosition);
}

void BoxColliderSizeRectangle::RefreshPosition() {
  const Box& box = Box::Of(*object);
  Log::Info("({}, {})", box.Pivot().x, box.Pivot().y);
  BoxCollider& collider = *Get<BoxCollider>();
  collider.size = box.Size();
  // The box's centre may lie away from the object's origin, so the size alone would not make the
  // two coincide.
  collider.offset = box.LocalRect().Centre();
}

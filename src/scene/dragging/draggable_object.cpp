/*
 * Moves an object with the pointer while keeping the gap between them. MouseDown records both
 * world positions, MouseDrag adds the pointer's travel to the object's, and MouseUp hides the
 * object unless a kind that judges drops sits beside it.
 */
#include "scene/dragging/draggable_object.h"

#include "engine/assets/describe.h"
#include "scene/dragging/draggable_on_drop_object.h"
#include "scene/dragging/droppable_object.h"
#include "scene/interactables/collectable_object.h"

REGISTER_CLASS(DraggableObject, InteractableObject);

void DraggableObject::Describe(ClassInfo<DraggableObject>& info) {
  info.Operation("ReturnToStartPosition", &DraggableObject::ReturnToStartPosition);
}

void DraggableObject::OnStart() {
  const auto collectable = Get<CollectableObject>();
  isActive = !(collectable && collectable->isActive);
}

void DraggableObject::MouseDown(Vec3 mousePosition) {
  mouseStartPosition = WorldPoint(mousePosition);
  objectStartPosition = object->Position();
}

void DraggableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // Pressed at x 5 on an object at x 3, a pointer now at x 7 gives 3 + 7 - 5 = 5.
  const Vec3 place = objectStartPosition + WorldPoint(mousePosition) - mouseStartPosition;
  object->SetPosition(WithZ(place, object->Position().z));
}

void DraggableObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  if (!Get<DroppableObject>() && !Get<DraggableOnDropObject>()) object->SetActive(false);
}

void DraggableObject::ReturnToStartPosition() {
  Log::Info("ReturnToStartPosition");
  object->SetPosition(objectStartPosition);
}

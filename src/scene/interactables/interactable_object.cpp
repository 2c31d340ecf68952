/*
 * Turns raw collider contacts into calls about named interactables, and gives subclasses the
 * shared parts of touch handling. Subclasses override the press, drag, release and trigger
 * methods. Names come from the collection on the same object, and world positions from the
 * interaction controller's camera.
 */
#include "scene/interactables/interactable_object.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interaction_controller.h"

REGISTER_CLASS(InteractableObject, Component);
REGISTER_CLASS(TargetSpotObject, InteractableObject);

void InteractableObject::Describe(ClassInfo<InteractableObject>& info) {
  info.Field("isActive", &InteractableObject::isActive);
  info.Operation("SetActive", &InteractableObject::SetActive)
      .Operation("ToggleActive", &InteractableObject::ToggleActive);
}

void InteractableObject::OnTriggerEnter(Ref<Collider> other) {
  // Entering asks only for a collection, while staying and leaving ask for an interactable.
  if (const auto collection = other->Get<InteractableCollection>()) OnEnterTriggerInteractable(collection);
}

void InteractableObject::OnTriggerStay(Ref<Collider> other) {
  if (other->Get<InteractableObject>()) OnStayTriggerInteractable(other->Get<InteractableCollection>());
}

void InteractableObject::OnTriggerExit(Ref<Collider> other) {
  // The other collider may be gone by the time the contact ends, so it is tested first.
  if (other && other->Get<InteractableObject>()) OnExitTriggerInteractable(other->Get<InteractableCollection>());
}

void InteractableObject::MouseDown(Vec3 /*mousePosition*/) { Log::Info("Down"); }

void InteractableObject::MouseDrag(Vec3 mousePosition) {
  // An override that does not call this one loses the scrolling at the screen's edge.
  CameraMoveController::instance->CheckCameraMoveWithAssetDrag(mousePosition);
}

const std::string& InteractableObject::GetInteractableName() const {
  return Get<InteractableCollection>()->interactableName;
}

Vec3 InteractableObject::WorldPoint(Vec3 mousePosition) {
  return InteractionController::instance->interactionCamera->ScreenToWorld(mousePosition);
}

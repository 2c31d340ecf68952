/*
 * Turns pointer input on the backdrop into camera moves, an inventory drag or the answer to a
 * missed tap, and gives the camera its limits at the start.
 */
#include "scene/camera/background.h"

#include "engine/assets/describe.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/surroundings.h"

namespace {

/// A hair more than the full view.
constexpr float kBackdropHeight = 12.404f;

}  // namespace

REGISTER_CLASS(Background, InteractableObject);

void Background::OnStart() {
  const auto box = Get<BoxCollider>();
  // Must come before the camera gets the box, because the camera measures it at once to place the
  // side panels.
  box->size.y = kBackdropHeight;
  CameraMoveController::instance->SetupCameraForBackground(box);
}

void Background::MouseDown(Vec3 /*mousePosition*/) {
  Log::Info("Background - MouseDown");
  const Ref<SceneObject> slot = AssetBar::instance->selected;
  if (slot && slot->Get<DraggableInventoryObject>()) {
    InteractableObjectEvents::instance->inventoryDragStarted.Raise(slot->Get<InventoryObjectCollection>());
  }
}

void Background::MouseDrag(Vec3 /*mousePosition*/) { InputManager::instance->MoveWithInput(); }

void Background::MouseUp(Vec3 mousePosition, bool isClick) {
  Log::Info("Background - MouseUp");
  CameraMoveController::instance->StopMove();
  // The release that ends a pan is no click, and a tap while a zone is open gets no answer.
  if (isClick && !IsAnyZoneOpen()) missTap.Play(mousePosition);
}

/*
 * Passes a shake on to every registered object that still exists, and turns an inventory item back
 * into a scene object under the pointer. For the latter it finds the object by name, leaves only
 * dragging switched on, swaps its look, places it and hands it to the input manager. The shake
 * list is filled by objects as they start and emptied when a level load begins.
 */
#include "scene/interactables/interaction_controller.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "level/zones/material_markers.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/dragging/draggable_object.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/collectable_object.h"
#include "scene/interactables/gesture_objects.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/utilities/extension_methods.h"

namespace {

/// An item's first child is its look in the scene, and its second its look in the hand.
void ShowCarriedLook(const SceneObject& item) {
  if (item.ChildCount() > 0) item.Child(0)->SetActive(false);
  if (item.ChildCount() < 2) return;
  const Ref<SceneObject> look = item.Child(1);
  GameObjectExtension::SetLayer(look, LayerNamed("AssetBar"), true);
  look->SetActive(true);
  // Hidden sprites are included, so parts shown later in the drag have the right material too.
  // Those marked with `SkipAddingDragMaterial` keep their own.
  for (const auto sprite : look->GetAllBelow<Sprite>(Hidden::Include)) {
    if (!sprite->Get<SkipAddingDragMaterial>()) sprite->material = ZoomZoneController::instance->defaultMaterial;
  }
}

void AnswerOnlyDrags(const SceneObject& item) {
  // Collecting and clicking are switched off so that the press that carries the item is not also
  // taken as a tap on it. An object may have several draggables, and all of them are switched on.
  if (const auto collectable = item.Get<CollectableObject>()) collectable->isActive = false;
  if (const auto clickable = item.Get<ClickEventObject>()) clickable->isActive = false;
  for (const auto draggable : item.GetAll<DraggableObject>()) draggable->isActive = true;
}

}  // namespace

REGISTER_CLASS(InteractionController, Component);

void InteractionController::Describe(ClassInfo<InteractionController>& info) {
  info.Field("interactionCamera", &InteractionController::interactionCamera)
      .Field("staticCamera", &InteractionController::staticCamera);
}

void InteractionController::SetupInteractableCollections() {
  Log::Info("SetupInteractableCollections");
  // Hidden objects are included, so their lists are filled before they are first shown.
  for (const auto collection : object->GetAllBelow<InteractableCollection>(Hidden::Include)) {
    collection->GetInteractables();
  }
}

void InteractionController::RegisterForShake(Ref<InteractableCollection> collection) {
  Log::Info("RegisterForShake: {}", collection->object->name);
  shakeObjects.push_back(collection);
}

void InteractionController::CameraShaked() {
  Log::Info("CameraShaked");
  // Goes through a copy, because a handler may lead to another registration, which could
  // invalidate the iteration. Objects destroyed since they registered leave an empty reference and
  // are passed over.
  for (const auto collection : std::vector(shakeObjects)) {
    if (collection) InteractableObjectEvents::instance->objectShaken.Raise(collection->Get<ShakeObject>());
  }
}

void InteractionController::StartDraggingFromInventory(Ref<InventoryObjectCollection> item) {
  Log::Info("Start Dragging From Inventory!");
  // The item in the bar and the object in the scene are matched by name alone. If there is no
  // match, it returns before any drag state has changed.
  const auto collection = AssetBar::instance->GetAssetInInteractables(item->interactableName);
  if (!collection) return Log::Error("The item {} has no object in the scene to drag", item->interactableName);

  activeInteractableCollection = collection;
  dragObject = collection->object;
  const auto draggable = item->Get<DraggableInventoryObject>();
  dragObject->SetLocalScale(draggable ? draggable->fromAssetBarScale : 1);
  AnswerOnlyDrags(*dragObject);
  ShowCarriedLook(*dragObject);

  const Vec3 pointer = interactionCamera->ScreenToWorld(InputManager::instance->GetMousePosition());
  // Only x and y come from the pointer. The object keeps its own z, and so its depth in the scene.
  // It is placed before it is activated, so it does not appear at its old position first.
  dragObject->SetPosition(WithZ(pointer, dragObject->Position().z));
  dragObject->SetActive(true);
  if (const auto collider = dragObject->Get<Collider>()) collider->SetEnabled(true);
  // Comes last, when the object is already active, placed and set to answer drags.
  InputManager::instance->SetActiveInteractableCollection(collection);
}

Ref<InteractableCollection> InteractionController::RaycastInteractable(Vec3 pos) const {
  return Physics::HitAt(interactionCamera->ScreenToWorld(pos)).Get<InteractableCollection>();
}

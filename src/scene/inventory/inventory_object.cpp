/*
 * Turns presses on an inventory slot into selecting, opening or dragging its item. The base class
 * passes pointer events on while `isAcitve` is set, and the subclasses act on them. They change no
 * selection themselves: they raise events with the slot, and `AssetBar` listens for these. An item
 * with a zone of its own, or one still to be completed, opens a close-up on a click instead of
 * being selected.
 */
#include "scene/inventory/inventory_object.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/focus.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/surroundings.h"

namespace {

bool isAlreadyOpened(const std::string& name) {
  // Whether a zone is open is tested first, so the controller is asked for an id only when there
  // is one.
  return IsAnyZoneOpen() && ZoomZoneController::instance->GetOpenedZoomZoneId() == name;
}

Vec3 PointerInWorld() { return InteractionController::instance->interactionCamera->ScreenToWorld(Input::Pointer()); }

}  // namespace

REGISTER_CLASS(InventoryObject, Component);
REGISTER_CLASS(ClickableInventoryObject, InventoryObject);
REGISTER_CLASS(SelectableInventoryObject, InventoryObject);
REGISTER_CLASS(DraggableInventoryObject, InventoryObject);

void InventoryObject::Describe(ClassInfo<InventoryObject>& info) { info.Field("isAcitve", &InventoryObject::isAcitve); }

void InventoryObject::OnPointerClick(const PointerEvent& /*event*/) {
  if (isAcitve) Click();
}

void InventoryObject::OnPointerDown(const PointerEvent& /*event*/) {
  if (isAcitve) Press();
}

void InventoryObject::OnPointerUp(const PointerEvent& /*event*/) {
  if (isAcitve) Release();
}

Ref<InventoryObjectCollection> InventoryObject::Slot() const { return Get<InventoryObjectCollection>(); }

void SelectableInventoryObject::Describe(ClassInfo<SelectableInventoryObject>& info) {
  info.Field("closeOtherZoomZones", &SelectableInventoryObject::closeOtherZoomZones)
      .Field("moveWhenClickDrop", &SelectableInventoryObject::moveWhenClickDrop);
  info.Operation("ShowNameOnCollect", &SelectableInventoryObject::ShowNameOnCollect)
      .Operation("SetSelectActive", &SelectableInventoryObject::SetSelectActive);
}

void SelectableInventoryObject::OnStart() {
  // Items that a click would open are left out, so a pick-up selects just what a click would
  // select.
  if (Constants::selectItemWhenPickedUp && !Get<ZoomZoneClickObject>() && Slot()->completeIndex <= 0) Select();
}

void SelectableInventoryObject::Click() {
  if (InputManager::instance->isBlockerActive()) return;
  const InventoryObjectCollection& slot = *Slot();
  const auto zoneSpot = Get<ZoomZoneClickObject>();
  // A plain item ends here. Everything below deals with an item that opens a zone.
  if (!zoneSpot && slot.completeIndex <= 0) return Select();

  if (isAlreadyOpened(zoneSpot ? zoneSpot->GetInteractableName() : slot.interactableName)) return;
  // The order matters: `OpenInPlaceOfOthers` does its work as part of the test, so an item with
  // `customCraft` can still replace open zones. It stops here if there was nothing to replace.
  if (OpenInPlaceOfOthers() || (!zoneSpot && slot.customCraft)) return;
  ShowNameOnCollect();
  if (zoneSpot) return zoneSpot->InteractableClicked(Vec3(0));
  ZoomZoneController::instance->FindZoomZoneAndOpen(slot.interactableName, object->Position(), true);
}

void SelectableInventoryObject::Select() {
  ShowNameOnCollect();
  // `AssetBar` answers this event by toggling, so a second click on the same slot deselects it.
  InteractableObjectEvents::instance->inventorySelect.Raise(Slot());
}

// True means that the click has been dealt with and `Click` must not open anything more.
bool SelectableInventoryObject::OpenInPlaceOfOthers() {
  if (!closeOtherZoomZones || !IsAnyZoneOpen()) return false;
  ShowNameOnCollect();
  ZoomZoneController& zones = *ZoomZoneController::instance;
  zones.CloseAllZoomZones(zones.GetZoomZoneFromInteractableName(Slot()->interactableName), true, true);
  return true;
}

void SelectableInventoryObject::ShowNameOnCollect() {
  InteractableObjectEvents::instance->inventorySelectShowName.Raise(Slot());
}

void DraggableInventoryObject::Describe(ClassInfo<DraggableInventoryObject>& info) {
  info.Field("fromAssetBarScale", &DraggableInventoryObject::fromAssetBarScale);
}

void DraggableInventoryObject::Press() {
  mouseStartPosition = PointerInWorld();
  // Arms the drag and does not select the item. `OnFrame` starts the drag once the pointer has
  // gone far enough.
  selected = true;
  Focus::Select(nullptr);
  CameraMoveController::instance->SetZoomEnabled(false);
}

void DraggableInventoryObject::Release() {
  // While a zone is open the camera's zoom stays off after the press.
  if (ZoomZoneController::instance && !IsAnyZoneOpen()) CameraMoveController::instance->SetZoomEnabled(true);
}

void DraggableInventoryObject::OnFrame() {
  // A second finger ends the drag attempt as well as lifting the first, and it takes a new press
  // to arm it again.
  if (!Input::IsHeld(MouseButton::Left) || Input::Touches().size() > 1) selected = false;
  // Only the way to the left counts, so moving up or down the column starts no drag. From a press
  // at x = 5 with a threshold of 0.3, 4.8 is not enough and 4.6 is. The distance is in world
  // units, as both points go through the interaction camera.
  if (!selected || mouseStartPosition.x - PointerInWorld().x <= dragThreshold || Slot()->completeIndex > 0) return;
  // If a block has ended the press, no release would come to drop the item.
  if (!InputManager::instance->isPressed) return;
  // Disarmed first, so that the events are raised once for each press.
  selected = false;
  InteractableObjectEvents::instance->inventorySelectShowName.Raise(Slot());
  InteractableObjectEvents::instance->inventoryDragStarted.Raise(Slot());
  // Comes after the events, since a `Deselect` called by a listener would let the bar scroll
  // again.
  AssetBar::instance->InventoryObjectPulled();
}

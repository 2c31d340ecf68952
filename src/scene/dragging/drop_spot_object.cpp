/*
 * Turns a tap on a drop spot into a drop of the item selected in the asset bar.
 * InteractableClicked hands that item to DropByTap, which may first move it to the tap, then asks
 * SingleLevelController about it and raises interactableDroppedOn. Dragged things do not come this
 * way: their enter and exit reach the spot through CheckTrigger.
 */
#include "scene/dragging/drop_spot_object.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object.h"
#include "scene/tasks/single_level_controller.h"

REGISTER_CLASS(DropSpotObject, ClickableObject);
REGISTER_CLASS(DropSpotClickableObject, ClickableObject);
REGISTER_CLASS(DropSpotPriority, Component);

void DropSpotObject::Describe(ClassInfo<DropSpotObject>& info) {
  info.Field("useEnterExitEvents", &DropSpotObject::useEnterExitEvents)
      .Field("triggerEvents", &DropSpotObject::triggerEvents)
      .Field("playClickAndPuff", &DropSpotObject::playClickAndPuff);
  info.Operation("SetClickAndPuff", &DropSpotObject::SetClickAndPuff);
}

void DropSpotObject::OnStart() {
  if (const auto box = Get<BoxCollider>()) box->isTrigger = true;
  if (const auto outline = Get<PolygonCollider>()) outline->isTrigger = true;
  // For this one name the effect starts off whatever content says, though SetClickAndPuff can
  // still turn it on.
  if (GetInteractableName() == "AquariumDropSpotScene") playClickAndPuff = false;
}

void DropSpotObject::InteractableClicked(Vec3 mousePos) {
  Log::Info("DropSpotClick: {}", object->name);
  // Returns even if the item turns out to be wrong, so the miss effect plays only when nothing is
  // selected.
  if (const auto item = AssetBar::instance->SelectedInteractable()) return DropByTap(item, mousePos);
  if (playClickAndPuff) missTap.Play(mousePos);
}

void DropSpotObject::DropByTap(Ref<InteractableObject> item, Vec3 mousePos) {
  const auto selectable = AssetBar::instance->selected->Get<SelectableInventoryObject>();
  if (selectable && selectable->moveWhenClickDrop) {
    item->object->SetPosition(WithZ(WorldPoint(mousePos), item->object->Position().z));
    item->object->SetLocalScale(1);
  }
  // The flag goes up before the event, so handlers already see it. The event itself is raised for
  // a wrong item too.
  if (SingleLevelController::instance->IsDropGood(item, this)) dropspotAndClickableConflict = true;
  InteractableObjectEvents::instance->interactableDroppedOn.Raise(item, this);
}

void DropSpotObject::CheckTrigger(const std::string& name, bool enter) const {
  if (useEnterExitEvents) TriggerEvents::Raise(triggerEvents, name, enter);
}

void DropSpotClickableObject::InteractableClicked(Vec3 mousePos) {
  Log::Info("InteractableClicked");
  ClickableObject::InteractableClicked(mousePos);
}

void DropSpotPriority::Describe(ClassInfo<DropSpotPriority>& info) {
  info.Field("priority", &DropSpotPriority::priority);
}

/*
 * Gathers the targets under a dragged object and has the drop judged on release, or on contact if
 * invokeOnEnter is set. Enter and exit keep `colliders` up to date for targets within reach, and
 * MouseUp hands that list to DropOnFirstGood. The press records the position to which a refused
 * drop can return.
 */
#include "scene/dragging/draggable_on_drop_object.h"

#include "engine/assets/describe.h"
#include "scene/interactables/interactable_collection.h"

REGISTER_CLASS(DraggableOnDropObject, InteractableObject);

void DraggableOnDropObject::Describe(ClassInfo<DraggableOnDropObject>& info) {
  info.Field("disableOnDrop", &DraggableOnDropObject::disableOnDrop)
      .Field("deselectAllOnDrop", &DraggableOnDropObject::deselectAllOnDrop)
      .Field("invokeOnEnter", &DraggableOnDropObject::invokeOnEnter)
      .Field("returnToOrigin", &DraggableOnDropObject::returnToOrigin)
      .Field("useEnterExitEvents", &DraggableOnDropObject::useEnterExitEvents)
      .Field("triggerEvents", &DraggableOnDropObject::triggerEvents);
}

void DraggableOnDropObject::OnDisable() {
  Log::Info("onDisable");
  colliders.clear();
}

void DraggableOnDropObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  startPosition = object->Position();
}

void DraggableOnDropObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  // The list is emptied before the judging, so event handlers can change `colliders` without
  // touching the targets being tried.
  if (DropOnFirstGood(this, std::exchange(colliders, {}))) return Log::Info("dropped on mouse up");
  if (returnToOrigin) object->SetPosition(startPosition);
}

void DraggableOnDropObject::OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) {
  Log::Info("enter {}", trigger->object->name);
  if (!IsWithinReach(trigger)) return;
  // With invokeOnEnter nothing is listed, so MouseUp finds no target and goes on to the
  // returnToOrigin check.
  if (!invokeOnEnter) {
    colliders.push_back(trigger);
  } else if (DropOnFirstGood(this, {trigger})) {
    Log::Info("dropped on enter");
  }
  CheckTrigger(*trigger, true);
}

void DraggableOnDropObject::OnExitTriggerInteractable(Ref<InteractableCollection> trigger) {
  if (!IsWithinReach(trigger)) return;
  if (const auto place = std::ranges::find(colliders, trigger); place != colliders.end()) colliders.erase(place);
  CheckTrigger(*trigger, false);
}

void DraggableOnDropObject::CheckTrigger(const InteractableCollection& target, bool enter) {
  // The order matters: the drop spot is told even when this object's own events are switched off.
  if (TellDropSpot(*this, target, enter) && useEnterExitEvents) {
    TriggerEvents::Raise(triggerEvents, target.interactableName, enter);
  }
}

/*
 * Filters the targets that a dragged object meets, passes contacts on to drop spots, and reports a
 * drop on the first target that SingleLevelController accepts.
 */
#include "scene/dragging/dropper.h"

#include "scene/dragging/drop_spot_object.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/surroundings.h"
#include "scene/tasks/single_level_controller.h"

bool IsWithinReach(Ref<InteractableCollection> target) {
  // The null test must stay first, as the tag is read through `target`.
  return target && (!IsAnyZoneOpen() || target->object->tag == "colliderTag");
}

bool TellDropSpot(const InteractableObject& dragged, const InteractableCollection& target, bool enter) {
  const auto spot = target.Get<DropSpotObject>();
  if (spot) spot->CheckTrigger(dragged.GetInteractableName(), enter);
  return static_cast<bool>(spot);
}

// Takes the list by value, so handlers of the event may clear the caller's own list during the
// loop.
bool DropOnFirstGood(Ref<InteractableObject> dropped, DropTargets targets) {
  for (const Ref<InteractableCollection> target : targets) {
    if (!target || !SingleLevelController::instance->IsDropGood(dropped, target->Get<InteractableObject>())) continue;
    InteractableObjectEvents::instance->interactableDroppedOn.Raise(dropped, target->Get<DropSpotObject>());
    return true;
  }
  return false;
}

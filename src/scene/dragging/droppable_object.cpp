/*
 * Judges a dragged inventory item against the drop targets beneath it. Enter and exit keep
 * `colliders` in the order of trying, and MouseUp passes them to DropOnFirstGood; a refusal brings
 * the cat's reaction, a sound, a vibration and a deselection. DroppableOnEnterObject keeps no list
 * and raises interactableDroppedOn on contact, without asking first whether a task wants the item.
 */
#include "scene/dragging/droppable_object.h"

#include "engine/assets/describe.h"
#include "level/cat/cat_controller.h"
#include "scene/dragging/drop_spot_object.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/surroundings.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/vibration_controller.h"

REGISTER_CLASS(DroppableObject, DraggableObject);
REGISTER_CLASS(DroppableOnEnterObject, DraggableObject);
REGISTER_CLASS(DontMoveDroppable, Component);

void DroppableObject::Describe(ClassInfo<DroppableObject>& info) {
  info.Field("amount", &DroppableObject::amount)
      .Field("deselectAllOnDrop", &DroppableObject::deselectAllOnDrop)
      .Field("useEnterExitEvents", &DroppableObject::useEnterExitEvents)
      .Field("triggerEvents", &DroppableObject::triggerEvents);
}

// Hiding reports no exits, and what it lay on before it was picked up must not take its first drop.
void DroppableObject::OnDisable() { colliders.clear(); }

void DroppableObject::MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {
  if (!DropOnFirstGood(this, colliders)) {
    TellCat(&CatController::NegativeAction);
    PlaySceneSound(SoundItem::Negative_Gameplay);
    VibrationController::NopeVibration();
    AssetBar::instance->Deselect(true, true);
  }
  // Comes after the judging, because hiding empties `colliders` through OnDisable.
  object->SetActive(false);
}

void DroppableObject::OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) {
  if (!IsWithinReach(trigger)) return;
  const int count = static_cast<int>(colliders.size());
  const auto rank = trigger->Get<DropSpotPriority>();
  // The priority is an index into the list as it stands, not a sort key. With three targets
  // listed, priority 1 goes in second, 9 is clamped to the end and -2 to the front; a target
  // without a rank goes last. Of two with priority 0, the later arrival is tried first.
  colliders.insert(colliders.begin() + (rank ? Clamp(rank->priority, 0, count) : count), trigger);
  CheckTrigger(*trigger, true);
}

void DroppableObject::OnExitTriggerInteractable(Ref<InteractableCollection> trigger) {
  if (!IsWithinReach(trigger)) return;
  // A target with several colliders is listed once for each.
  if (const auto place = std::ranges::find(colliders, trigger); place != colliders.end()) colliders.erase(place);
  CheckTrigger(*trigger, false);
}

void DroppableObject::CheckTrigger(const InteractableCollection& target, bool enter) {
  // TellDropSpot has to be called first: the spot hears of the contact even if this object's own
  // events are off.
  if (!TellDropSpot(*this, target, enter) || !useEnterExitEvents) return;
  for (const TriggerEvents& record : triggerEvents) {
    // The search goes on after a match, so several records with the same name each invoke their
    // reaction.
    if (record.interactableName != target.interactableName) continue;
    ReactionController::instance->InvokeReaction(enter ? record.onEnterReactionID : record.onExitReactionID);
  }
}

void DroppableOnEnterObject::MouseUp(Vec3 mousePosition, bool isClick) {
  DraggableObject::MouseUp(mousePosition, isClick);
  Log::Info("Droped on spot");
}

void DroppableOnEnterObject::OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) {
  Log::Info("Something entered");
  // Contacts that are not drop spots are ignored.
  if (const auto spot = trigger->Get<DropSpotObject>()) {
    InteractableObjectEvents::instance->interactableDroppedOn.Raise(this, spot);
  }
}

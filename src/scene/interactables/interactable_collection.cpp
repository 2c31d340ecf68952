/*
 * Fills in a default name, gathers the interactables on the same object, and keeps the hint hand's
 * list in step with whether the object is enabled.
 */
#include "scene/interactables/interactable_collection.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "level/hints/hint_hand_controller.h"
#include "minigames/framework/keypad.h"

REGISTER_CLASS(InteractableCollection, Component);
REGISTER_CLASS(InteractablePivotOffset, Component);

void InteractableCollection::Describe(ClassInfo<InteractableCollection>& info) {
  info.Field("interactableName", &InteractableCollection::interactableName);
}

void InteractableCollection::Validate() {
  if (interactableName.empty()) interactableName = object->name;
}

void InteractableCollection::GetInteractables() { interactables = object->GetAll<InteractableObject>(); }

void InteractableCollection::OfferToHintHand() {
  const Ref<HintHandController> hand = HintHandController::instance;
  // Only an object with a collider or a keypad is offered. There may be no hand yet on enabling,
  // which is why the start offers again.
  if (!hand || !(Get<Collider>() || Get<Keypad>())) return;
  // Both enabling and starting come here, so the check keeps the collection from being listed
  // twice.
  if (std::ranges::count(hand->interactableCollections, Ref(this)) == 0) hand->AddInteractableCollection(this);
}

void InteractableCollection::OnDisable() {
  if (HintHandController::instance) HintHandController::instance->RemoveInteractableCollection(this);
}

void InteractablePivotOffset::Describe(ClassInfo<InteractablePivotOffset>& info) {
  info.Field("pivotOffset", &InteractablePivotOffset::pivotOffset);
}

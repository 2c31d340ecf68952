/*
 * Raises events and actions for things held over others. StayingInTimeObject and
 * StayingOnMoveObject both remember a spot in currentDropSpotTrigger and report it, the first
 * through a timer that enter starts and that exit or release cancels, the second directly from the
 * stay callback. OnEnterExitInteractable remembers nothing and matches each contact by name
 * against its records.
 */
#include "scene/dragging/hovering_objects.h"

#include "engine/assets/describe.h"
#include "scene/dragging/drop_spot_object.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interactable_object_events.h"

namespace {

constexpr std::string_view kReport = "StayedInObject";

}  // namespace

REGISTER_CLASS(StayingInTimeObject, DraggableObject);
REGISTER_CLASS(StayingOnMoveObject, DraggableObject);
REGISTER_CLASS(OnEnterExitInteractable, DraggableObject);

void StayingInTimeObject::Describe(ClassInfo<StayingInTimeObject>& info) {
  info.Field("repeatTime", &StayingInTimeObject::repeatTime);
}

void StayingInTimeObject::MouseUp(Vec3 mousePosition, bool /*isClick*/) {
  DraggableObject::MouseUp(mousePosition, false);
  // Hiding the object on release brings no exit call, so the timer has to be stopped here as well.
  CancelCall(kReport);
}

void StayingInTimeObject::OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) {
  const auto spot = trigger->Get<DropSpotObject>();
  if (!spot) return;
  currentDropSpotTrigger = spot;
  // Going from one spot straight into another would otherwise leave the earlier timer in place
  // beside the new one.
  CancelCall(kReport);
  // A repeatTime of 2 reports after no delay and then every 2 seconds, and 0 schedules a single
  // report. With -1 the report is raised inside this callback, before it returns.
  if (repeatTime > 0) {
    CallEvery(kReport, 0, repeatTime, &StayingInTimeObject::StayedInObject);
  } else if (repeatTime == 0) {
    CallAfter(kReport, 0, &StayingInTimeObject::StayedInObject);
  } else {
    StayedInObject();
  }
}

void StayingInTimeObject::OnExitTriggerInteractable(Ref<InteractableCollection> /*trigger*/) {
  CancelCall(kReport);
  currentDropSpotTrigger = nullptr;
}

void StayingInTimeObject::StayedInObject() {
  InteractableObjectEvents::instance->interactableStayingInTime.Raise(this, currentDropSpotTrigger);
}

void StayingOnMoveObject::Describe(ClassInfo<StayingOnMoveObject>& info) {
  info.Field("minimumTimeBetweenMoves", &StayingOnMoveObject::minimumTimeBetweenMoves)
      .Field("timeOfLastMove", &StayingOnMoveObject::timeOfLastMove);
}

void StayingOnMoveObject::OnStayTriggerInteractable(Ref<InteractableCollection> trigger) {
  // Something that is not a drop spot leaves the remembered one as it is. Until a spot has been
  // met, the report carries an empty reference.
  if (const auto spot = trigger ? trigger->Get<DropSpotObject>() : nullptr) currentDropSpotTrigger = spot;
  // With a last move at 3 and a minimum of 2, a clock at 4 gives 1 and stays silent, while 6 gives
  // 3 and reports.
  if (Clock::Real() - timeOfLastMove > minimumTimeBetweenMoves) StayedInObject();
}

void StayingOnMoveObject::StayedInObject() {
  InteractableObjectEvents::instance->interactableStayingOnMove.Raise(this, currentDropSpotTrigger);
}

void TriggerEvent::Describe(ClassInfo<TriggerEvent>& info) {
  info.Field("interactableName", &TriggerEvent::interactableName)
      .Field("onEnterTrigger", &TriggerEvent::onEnterTrigger)
      .Field("onExitTrigger", &TriggerEvent::onExitTrigger);
}

void OnEnterExitInteractable::Describe(ClassInfo<OnEnterExitInteractable>& info) {
  info.Field("triggerEvents", &OnEnterExitInteractable::triggerEvents);
}

void OnEnterExitInteractable::OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) {
  Raise(trigger, &TriggerEvent::onEnterTrigger);
}

void OnEnterExitInteractable::OnExitTriggerInteractable(Ref<InteractableCollection> trigger) {
  Raise(trigger, &TriggerEvent::onExitTrigger);
}

// The member pointer picks the enter or the exit actions, so both callbacks share one loop. Each
// record with the matching name is raised, in list order, and a null trigger matches none.
void OnEnterExitInteractable::Raise(Ref<InteractableCollection> trigger, Actions TriggerEvent::*calls) const {
  for (const TriggerEvent& record : triggerEvents) {
    if (trigger && record.interactableName == trigger->interactableName) (record.*calls).Raise();
  }
}

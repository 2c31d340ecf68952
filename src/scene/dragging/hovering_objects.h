// Dragged things that act by being held over something, not by being dropped.
#pragma once

#include "engine/assets/actions.h"
#include "scene/dragging/draggable_object.h"

class DropSpotObject;

/// Reports again and again while it is held over a drop spot.
class StayingInTimeObject : public DraggableObject {
 public:
  static void Describe(ClassInfo<StayingInTimeObject>& info);
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> trigger) override;

  void StayedInObject();

 private:
  /// Seconds between reports. With 0 there is one; when negative, that one comes at once.
  float repeatTime = 0;
  Ref<DropSpotObject> currentDropSpotTrigger;
};

/// Reports the last drop spot that it met, in every physics step in which it overlaps an interactable.
class StayingOnMoveObject : public DraggableObject {
 public:
  static void Describe(ClassInfo<StayingOnMoveObject>& info);
  void OnStayTriggerInteractable(Ref<InteractableCollection> trigger) override;

  void StayedInObject();

 private:
  /// It is silent until the game has run for their sum.
  float minimumTimeBetweenMoves = 0, timeOfLastMove = 0;
  Ref<DropSpotObject> currentDropSpotTrigger;
};

struct TriggerEvent {
  static void Describe(ClassInfo<TriggerEvent>& info);

  std::string interactableName;
  Actions onEnterTrigger, onExitTrigger;
};

/// Makes content's calls as it meets and leaves the things that they name.
class OnEnterExitInteractable : public DraggableObject {
 public:
  static void Describe(ClassInfo<OnEnterExitInteractable>& info);
  void OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> trigger) override;

 private:
  void Raise(Ref<InteractableCollection> trigger, Actions TriggerEvent::*calls) const;

  std::vector<TriggerEvent> triggerEvents;
};

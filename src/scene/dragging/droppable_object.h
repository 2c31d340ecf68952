// An inventory item while it is dragged through the scene.
#pragma once

#include "scene/dragging/draggable_object.h"
#include "scene/dragging/dropper.h"
#include "scene/dragging/trigger_events.h"

/// Is judged when let go, and vanishes either way: the item itself never left its slot.
class DroppableObject : public DraggableObject {
 public:
  static void Describe(ClassInfo<DroppableObject>& info);
  void OnDisable() override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> trigger) override;

  /// Uses left; negative for no limit.
  int amount = 1;
  bool deselectAllOnDrop = true;

 private:
  void CheckTrigger(const InteractableCollection& target, bool enter);

  bool useEnterExitEvents = false;
  std::vector<TriggerEvents> triggerEvents;
  DropTargets colliders;
};

/// Is dropped the moment it touches a drop spot, right or wrong.
class DroppableOnEnterObject : public DraggableObject {
 public:
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) override;
};

/// Marks a thing that is hidden where it was dropped, instead of being moved out of the way first.
class DontMoveDroppable : public Component {};

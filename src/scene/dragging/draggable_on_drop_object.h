// DraggableOnDropObject: lets a thing of the scene be dropped on a target. Another kind on its object moves it.
#pragma once

#include "scene/dragging/dropper.h"
#include "scene/dragging/trigger_events.h"
#include "scene/interactables/interactable_object.h"

class DraggableOnDropObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<DraggableOnDropObject>& info);
  void OnDisable() override;
  void MouseDown(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;
  void OnEnterTriggerInteractable(Ref<InteractableCollection> trigger) override;
  void OnExitTriggerInteractable(Ref<InteractableCollection> trigger) override;

  bool disableOnDrop = false;
  bool deselectAllOnDrop = true;

 private:
  void CheckTrigger(const InteractableCollection& target, bool enter);

  /// The drop is judged on contact, not on release.
  bool invokeOnEnter = false;
  bool returnToOrigin = false;
  bool useEnterExitEvents = false;
  std::vector<TriggerEvents> triggerEvents;

  DropTargets colliders;
  Vec3 startPosition{0};
};

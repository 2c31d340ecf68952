// Drop spots: where an item is dropped, by dragging it there or by selecting it and tapping.
#pragma once

#include "scene/camera/miss_tap.h"
#include "scene/dragging/trigger_events.h"
#include "scene/interactables/clickable_object.h"

/// Must come before any other clickable of its object, whose click it swallows when a tap was a good drop.
class DropSpotObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<DropSpotObject>& info);
  void OnStart() override;
  void InteractableClicked(Vec3 mousePos) override;

  /// The dragged thing of that name has come over it, or has left.
  void CheckTrigger(const std::string& name, bool enter) const;
  void SetClickAndPuff(bool play) { playClickAndPuff = play; }

  /// Set by a good drop by tap, and cleared by the click that it swallows.
  bool dropspotAndClickableConflict = false;

 private:
  void DropByTap(Ref<InteractableObject> item, Vec3 mousePos);

  bool useEnterExitEvents = false;
  std::vector<TriggerEvents> triggerEvents;
  bool playClickAndPuff = true;
  MissTap missTap;
};

/// The clickable to put beside a drop spot.
class DropSpotClickableObject : public ClickableObject {
 public:
  void InteractableClicked(Vec3 mousePos) override;
};

/// Among overlapping drop spots, the place at which this one is tried.
class DropSpotPriority : public Component {
 public:
  static void Describe(ClassInfo<DropSpotPriority>& info);

  int priority = 0;
};

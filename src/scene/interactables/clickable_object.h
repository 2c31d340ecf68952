// Things that are tapped. A press on one that travels or lingers pans the view instead.
#pragma once

#include "scene/interactables/interactable_object.h"

class ClickableObject : public InteractableObject {
 public:
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

  /// Reports the click, unless the same tap drops an item here.
  virtual void InteractableClicked(Vec3 mousePos);
  virtual void ActLikePan();

 private:
  bool CheckDropClickConflict();

  double timeOfMouseDown = 0;
  Vec3 positionOfMouseDown{0};
  bool clickIsValid = false;
  bool panStarted = false;
};

/// The plain clickable, which content can also click for the player.
class ClickEventObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<ClickEventObject>& info);

  void ForceClick() { InteractableClicked(object->Position()); }
};

/// Each tap selects or deselects it.
class SelectableObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<SelectableObject>& info);
  void InteractableClicked(Vec3 mousePos) override;

  bool selected = false;
};

// Things that answer a shake or a swipe.
#pragma once

#include "scene/interactables/interactable_object.h"

/// Is reported as shaken whenever the player shakes anything in the level.
class ShakeObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<ShakeObject>& info);
  void OnStart() override;

  void Shake();
};

/// Notes where a swipe over it began.
class SwipeObject : public InteractableObject {
 public:
  static void Describe(ClassInfo<SwipeObject>& info);
  void MouseDown(Vec3 mousePosition) override;
  void MouseDrag(Vec3 mousePosition) override;
  void MouseUp(Vec3 mousePosition, bool isClick) override;

  bool startedSwipe = false;
  Vec3 mouseStartPosition{0};
};

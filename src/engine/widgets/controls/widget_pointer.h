// Turns the mouse or the first finger into hovers, presses, clicks and drags of widgets.
#pragma once

#include "engine/core/scene_object.h"

class WidgetPointer {
 public:
  /// The front widget that takes the pointer at a screen point.
  static Ref<SceneObject> HitAt(Vec2 screenPoint);
  /// The engine's, before the frame callbacks of each step.
  static void Dispatch();
};

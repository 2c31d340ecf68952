// Focus: the one widget that the arrow keys, the gamepad and the submit key act on.
#pragma once

#include "engine/core/scene_object.h"

/// For the components of the object that has, or gets, the focus.
class FocusListener {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnSubmit() {}

 protected:
  ~FocusListener() = default;
};

class Focus {
 public:
  static Ref<SceneObject> Selected();
  /// With none, nothing has the focus and the keys do nothing.
  static void Select(Ref<SceneObject> object);
  /// Whether keys, rather than the pointer, were used last. Only then is the focus shown.
  static bool IsByKeys();
  /// The engine's, before the frame callbacks of each step.
  static void Dispatch();
};

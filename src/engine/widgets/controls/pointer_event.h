// What the pointer tells widgets. Any component on a canvas may derive from a listener, beside Component.
#pragma once

#include "engine/core/geometry.h"

/// Only the left button, or the first finger, acts on widgets.
struct PointerEvent {
  /// In the pixels of the canvas's camera; a `Raycaster` may have moved it there from the screen.
  Vec2 position{0};
  /// The same place in the world.
  Vec3 world{0};
};

/// A press goes to the object hit or, if it has no listener, to the nearest above it that has. Enter and exit go to
/// all of them. An object with a listener and a Box catches the pointer even if it shows nothing.
class PointerListener {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// The press has become a drag, such as a scroll: the up will still come, but no click.
  virtual void OnPointerDraggedAway() {}
  /// Wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the up, if the pointer is still on the object.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerListener() = default;
};

/// Drags and the wheel go to the nearest of these on or above the object hit.
class DragListener {
 public:
  /// With the place of the press, once the pointer has moved far enough from it.
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  /// In every step of the drag.
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragListener() = default;
};

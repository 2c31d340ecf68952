// The picture of the mouse pointer.
#pragma once

#include "engine/render/picture.h"

/// The game says what it wants; the window, if there is one, shows it.
struct Cursor {
  /// `hotSpot` is the pixel that points, from the picture's top left. An empty picture gives the system's pointer.
  static void Set(Picture picture, Vec2 hotSpot = {0, 0});
  static const Cursor& Wanted();

  bool operator==(const Cursor&) const = default;

  Picture picture;
  Vec2 hotSpot{0, 0};
};

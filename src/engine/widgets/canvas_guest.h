// CanvasGuest: a second base for a renderer that may also stand on a canvas, where the canvas draws it in its turn.
#pragma once

#include "engine/core/geometry.h"

class DrawList;

class CanvasGuest {
 public:
  /// It sets its own transform and material. `tint` comes from the groups that it is in.
  virtual void DrawOnCanvas(DrawList& list, Color tint) = 0;

 protected:
  ~CanvasGuest() = default;
};

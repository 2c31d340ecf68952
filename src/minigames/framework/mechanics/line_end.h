// LineEnd: a piece that the player slides along its line, watched each frame until it comes to the line's end. There it
// goes quiet: its box collider and its line are switched off, and it takes no more input. Any other collider of the
// piece stays on, so that what it was slid onto still finds it.
#pragma once

#include "engine/core/component.h"

class BoxCollider;
class DraggableOnLineObject;

class LineEnd {
 public:
  /// The piece's own line and box collider.
  void Take(SceneObject& piece);
  /// True on the one frame on which the piece arrives, within kReach of the line's end; false before and after.
  bool Arrived();
  bool Done() const { return doneDrag; }

  static constexpr float kReach = 0.3f;

 private:
  Ref<DraggableOnLineObject> tempDragOnLine;
  Ref<BoxCollider> cubeCollider;
  bool doneDrag = false;
};

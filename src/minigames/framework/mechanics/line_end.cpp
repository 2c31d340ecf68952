/*
 * Watches a sliding piece and, at the end of its line, switches the line and box collider off.
 */
#include "minigames/framework/mechanics/line_end.h"

#include "engine/physics/collider.h"
#include "scene/dragging/draggable_on_line_object.h"

void LineEnd::Take(SceneObject& piece) {
  tempDragOnLine = piece.Get<DraggableOnLineObject>();
  cubeCollider = piece.Get<BoxCollider>();
}

bool LineEnd::Arrived() {
  // Take does not reset doneDrag, so after one arrival this stays false even for a newly taken
  // piece.
  if (!tempDragOnLine || doneDrag) return false;
  if (Distance2D(tempDragOnLine->endPosition, tempDragOnLine->object->LocalPosition()) >= kReach) return false;
  if (cubeCollider) cubeCollider->SetEnabled(false);
  tempDragOnLine->SetEnabled(false);
  tempDragOnLine->isActive = false;
  doneDrag = true;
  return true;
}

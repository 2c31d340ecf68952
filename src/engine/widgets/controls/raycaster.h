// Raycaster: finds the widgets under the pointer. A canvas needs one only to change how that is done.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/controls/pointer_event.h"

class Canvas;

/// It serves the canvas on its object and those inside it. A canvas that is drawn into a texture gets the pointer only
/// through one: override `Raycast`, set `event.position` to the place in the texture, and call the base.
class Raycaster : public Component {
 public:
  /// The standard search on one canvas. It fills in `event.world`.
  static void Search(const Canvas& canvas, PointerEvent& event, std::vector<Ref<SceneObject>>& hits);
  /// The live canvases, front first: those on the screen before those in textures.
  static std::vector<Ref<Canvas>> CanvasesFromFront();

  /// Appends the objects hit, front first.
  virtual void Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits);
};

/*
 * Puts the live canvases in order from front to back and gathers the hits on those that this
 * raycaster serves, so the first hit it appends is the frontmost.
 */
#include "engine/widgets/controls/raycaster.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/widgets/canvas.h"

REGISTER_CLASS(Raycaster, Component);

void Raycaster::Search(const Canvas& canvas, PointerEvent& event, std::vector<Ref<SceneObject>>& hits) {
  const Ref<Camera> camera = canvas.ViewCamera();
  event.world = WithZ(camera->ScreenToWorld({event.position, 0}), canvas.object->Position().z);
  if (!camera->PixelRect().Contains(event.position)) return;
  for (const Ref<SceneObject> hit : canvas.HitsAt(event.world)) hits.push_back(hit);
}

std::vector<Ref<Canvas>> Raycaster::CanvasesFromFront() {
  std::vector<Ref<Canvas>> canvases;
  for (const auto& [serial, canvas] : LiveEntry<Canvas>::All()) {
    if (const Ref<Camera> camera = canvas->ViewCamera(); camera && camera->IsLive()) canvases.push_back(canvas);
  }
  // Sorted back to front and then reversed: a canvas whose camera has a `targetSize` ends up last,
  // and with equal ranks and orders the smaller z comes first.
  std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) {
    const Ref<Camera> camera = canvas->ViewCamera();
    return std::tuple(!camera->targetSize, camera->order, canvas->sortingLayer.rank, canvas->order,
                      -canvas->object->Position().z);
  });
  std::ranges::reverse(canvases);
  return canvases;
}

void Raycaster::Raycast(PointerEvent& event, std::vector<Ref<SceneObject>>& hits) {
  for (const Ref<Canvas> canvas : CanvasesFromFront()) {
    // The nearest raycaster wins, so one further in takes its canvases away from this one.
    if (canvas->object->GetAbove<Raycaster>() == this) Search(*canvas, event, hits);
  }
}

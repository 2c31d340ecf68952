/*
 * Copies a layer rank and an order from content to one renderer of its object. The type chooses
 * which renderer that is, and the values are applied at the start and again on each Refresh;
 * changing the fields alone does nothing.
 */
#include "ui/effects/set_sorting.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace {

// The type matters on an object that carries several renderers: with a sprite and particles
// together, Particle changes only the particles. Mesh has no case of its own and takes the general
// lookup.
Ref<Renderer> RendererOf(const SceneObject& object, SetSorting::SortingLayerType type) {
  switch (type) {
    case SetSorting::SortingLayerType::Particle:
      return object.Get<Particles>();
    case SetSorting::SortingLayerType::Trail:
      return object.Get<LineRenderer>();
    case SetSorting::SortingLayerType::Sprite:
      return object.Get<Sprite>();
    case SetSorting::SortingLayerType::SkinedMesh:
      return object.Get<Skeleton>();
    default:
      return object.Get<Renderer>();
  }
}

}  // namespace

void SetSorting::SortingLayerAndOrder::Describe(ClassInfo<SortingLayerAndOrder>& info) {
  info.Field("layerID", &SortingLayerAndOrder::layerID).Field("order", &SortingLayerAndOrder::order);
}

REGISTER_CLASS(SetSorting, Component);

void SetSorting::Describe(ClassInfo<SetSorting>& info) {
  info.Field("type", &SetSorting::type).Field("sorting", &SetSorting::sorting);
  info.Operation("Refresh", &SetSorting::Refresh);
}

void SetSorting::Refresh() {
  const Ref<Renderer> renderer = RendererOf(*object, type);
  // The renderer is used untested, so the object must carry one of the chosen type.
  renderer->sortingLayer.rank = sorting.layerID;
  renderer->order = sorting.order;
}

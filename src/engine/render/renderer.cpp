/*
 * Ranks, measures and colours whatever can be shown. Layer names become ranks through a content
 * document, and each camera gets its own sorted list, rebuilt from the live renderers at every
 * call. Bounds and look are also worked out on demand, so nothing here needs refreshing after a
 * change.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"

SortingLayer SortingLayer::Named(std::string_view name) {
  if (name == "Default") return {};
  const Value& layers = *Content::Document("sorting_layers.json");
  const Value* rank = layers.Find(name);
  if (!rank) throw ContentError::Unknown("there is no sorting layer", name, layers.Keys());
  return {rank->Int()};
}

void SortingLayer::ReadFrom(const Value& value, ReadContext& /*context*/) { *this = Named(value.String()); }

REGISTER_CLASS(Renderer, Component);

void Renderer::Describe(ClassInfo<Renderer>& info) {
  info.Field("sortingLayer", &Renderer::sortingLayer)
      .Field("order", &Renderer::order)
      .Field("color", &Renderer::color)
      .Field("material", &Renderer::material)
      .Field("look", &Renderer::look)
      .Field("maskInteraction", &Renderer::maskInteraction);
}

std::vector<Renderer*> Renderer::InDrawOrder(const Camera& camera) {
  struct Placed {
    std::tuple<int, int, float> place;
    Renderer* renderer;
  };
  const float cameraZ = camera.object->Position().z;
  std::vector<Placed> seen;
  for (const auto& [serial, renderer] : Live()) {
    const float z = renderer->object->Position().z;
    // Written as a negation so that a depth that is not a number is dropped too; it would upset
    // the sort.
    if (!camera.layers.Has(renderer->object->layer) || !(z >= cameraZ)) continue;
    // Negating the depth puts far ones first: depths 10 and 2 sort as -10, then -2.
    seen.push_back({{renderer->sortingLayer.rank, renderer->order, -z}, renderer.Pointer()});
  }
  std::ranges::stable_sort(seen, {}, &Placed::place);
  std::vector<Renderer*> renderers(seen.size());
  std::ranges::transform(seen, renderers.begin(), &Placed::renderer);
  return renderers;
}

Rect Renderer::Bounds() const {
  const Rect local = LocalBounds();
  const Mat4& world = object->WorldMatrix();
  // Each turned side adds its reach on both axes: 2 by 1, turned a quarter, gives (0, 2) + (1, 0),
  // so 1 by 2.
  const Vec2 size = glm::abs(Vec2(world[0]) * local.width) + glm::abs(Vec2(world[1]) * local.height);
  return Rect::Around(object->ToWorld(Vec3(local.Centre(), 0)), size);
}

Look Renderer::FullLook() const {
  Look full = material ? material->With(look) : look;
  full.color = full.color * color;
  return full;
}

#include "engine/render/renderer.h"

#include "engine/assets/content.h"
#include "engine/assets/describe.h"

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

Rect Renderer::Bounds() const {
  const Rect local = LocalBounds();
  const Mat4& world = object->WorldMatrix();
  const Vec2 size = glm::abs(Vec2(world[0]) * local.width) + glm::abs(Vec2(world[1]) * local.height);
  return Rect::Around(object->ToWorld(Vec3(local.Centre(), 0)), size);
}

Look Renderer::FullLook() const {
  Look full = material ? material->With(look) : look;
  full.color = full.color * color;
  return full;
}

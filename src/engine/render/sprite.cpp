/*
 * Places pictures round a pivot, for drawing and for masking. Both components share one placement
 * rule, so a mask and a sprite with equal fields cover the same rectangle. A sprite then mirrors
 * the result, while a mask sets its own transform before it draws.
 */
#include "engine/render/sprite.h"

#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"

namespace {

Rect Place(const Picture& image, Vec2 pivot, std::optional<Vec2> size) {
  const Vec2 extent = size.value_or(image.Size() / kArtPixelsPerUnit);
  // Pivot (0.5, 0) with size (2, 3) spans (-1, 0) to (1, 3).
  return Rect::Between(-pivot * extent, (1.0f - pivot) * extent);
}

}  // namespace

REGISTER_CLASS(Sprite, Renderer);
REGISTER_CLASS(SpriteMask, Component);

void Sprite::Describe(ClassInfo<Sprite>& info) {
  info.Field("image", &Sprite::image)
      .Field("flipX", &Sprite::flipX)
      .Field("flipY", &Sprite::flipY)
      .Field("pivot", &Sprite::pivot)
      .Field("size", &Sprite::size);
}

void Sprite::Draw(DrawList& list) {
  if (image || size) list.Draw(image, Placement(), {});
}

Rect Sprite::LocalBounds() const {
  const Rect placement = Placement();
  // Mirroring leaves negative extents, which bounds must not have.
  return Rect::Around(placement.Centre(), glm::abs(placement.Size()));
}

Rect Sprite::Placement() const {
  const Rect plain = Place(image, pivot, size);
  const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  // With the pivot at the left edge, a flipped span of 0 to 2 becomes 0 to -2: it swings to the
  // other side of the object.
  return Rect::Between(plain.Min() * mirror, plain.Max() * mirror);
}

void SpriteMask::Describe(ClassInfo<SpriteMask>& info) {
  info.Field("image", &SpriteMask::image)
      .Field("pivot", &SpriteMask::pivot)
      .Field("size", &SpriteMask::size)
      .Field("backOrder", &SpriteMask::backOrder)
      .Field("frontOrder", &SpriteMask::frontOrder)
      .Field("overrideBrenn", &SpriteMask::overrideBrenn)
      .Field("maskedTransformBrenn", &SpriteMask::maskedTransformBrenn);
}

bool SpriteMask::Affects(const Renderer& renderer) const {
  // Being below the object is enough by itself; otherwise the range of orders still decides.
  if (overrideBrenn && maskedTransformBrenn && renderer.object->IsBelow(*maskedTransformBrenn)) return true;
  return renderer.order > backOrder && renderer.order <= frontOrder;
}

void SpriteMask::DrawShape(DrawList& list) const {
  list.SetTransform(object->WorldMatrix());
  list.Draw(image, Place(image, pivot, size), {});
}

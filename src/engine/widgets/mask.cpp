/*
 * Limits what is drawn between Push and Pop to a box, with a plain clip if nothing fades and a
 * mask picture otherwise. Both ask IsPlain for themselves, so image, softness and alpha must not
 * change between the two calls.
 */
#include "engine/widgets/mask.h"

#include <utility>

#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/pictures/bitmap.h"

namespace {

constexpr int kShapeSide = 128;

/// `share` is the part of each side that fades.
Picture SoftRectangle(Vec2 share) {
  const auto ramp = [](int pixel, float fade) {
    // The distance to the nearer side. With a fade of 0.25, pixel 16 lies at 0.125, half way up
    // the ramp.
    const float inside = static_cast<float>(std::min(pixel, kShapeSide - 1 - pixel)) / kShapeSide;
    return fade > 0 ? SmoothStep(0, 1, Clamp01(inside / fade)) : 1;
  };
  // Multiplying by this copies one byte into all four.
  constexpr uint32_t kEveryChannel = 0x01010101;
  Bitmap bitmap(kShapeSide, kShapeSide);
  for (int y = 0; y < kShapeSide; ++y) {
    for (int x = 0; x < kShapeSide; ++x)
      bitmap.Row(y)[x] = kEveryChannel * RoundToInt(255 * ramp(x, share.x) * ramp(y, share.y));
  }
  return Picture(std::move(bitmap));
}

}  // namespace

REGISTER_CLASS(Mask, Widget);

void Mask::Describe(ClassInfo<Mask>& info) {
  info.Field("image", &Mask::image).Field("softness", &Mask::softness).Field("alpha", &Mask::alpha);
}

void Mask::Push(DrawList& list) {
  const Rect rect = Frame().LocalRect();
  if (IsPlain()) return list.PushClip(rect);
  const Vec2 share = softness / glm::max(rect.Size(), Vec2(1));
  // The soft shape is built again only when its share changes, which a resized box can cause too.
  if (!image && std::exchange(softShare, share) != share) softShape = SoftRectangle(share);
  list.PushMask(image ? image : softShape, rect, Clamp01(alpha));
}

void Mask::Pop(DrawList& list) const { IsPlain() ? list.PopClip() : list.PopMask(); }

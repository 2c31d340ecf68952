/*
 * Draws a picture or the film of a render texture in a box: whole, sliced or partly filled. Draw
 * settles the shade and the rectangle, leaves early if nothing would show, and then picks a
 * sector, one rectangle or a grid of three by three pieces. FilledPart cuts the straight fills for
 * the last two, while DrawSector builds the round ones from triangles.
 */
#include "engine/widgets/image.h"

#include "engine/assets/describe.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"

REGISTER_CLASS(Image, Graphic);

void Image::Describe(ClassInfo<Image>& info) {
  info.Field("image", &Image::image)
      .Field("texture", &Image::texture)
      .Field("keepAspect", &Image::keepAspect)
      .Field("slice", &Image::slice)
      .Field("sliceScale", &Image::sliceScale)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fill", &Image::fill);
}

void Image::Draw(DrawList& list, Color tint) {
  const Picture& picture = texture ? texture->Film() : image;
  const Color shade = color * tint;
  Rect whole = Frame().LocalRect();
  // This also keeps the divisions by the box's size further down from meeting a zero.
  if (shade.a <= 0 || fillAmount <= 0 || whole.width <= 0 || whole.height <= 0) return;
  if (keepAspect && picture) {
    // A picture of 100 by 50 in a box of 200 by 200 has the ratios 2 and 4; the smaller one makes
    // it 200 by 100, centred.
    const Vec2 ratio = whole.Size() / picture.Size();
    whole = Rect::Around(whole.Centre(), picture.Size() * std::min(ratio.x, ratio.y));
  }
  if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    DrawSector(list, picture, whole, shade);
  } else if (!picture || (fillAmount >= 1 && slice == Vec2(0))) {
    list.Draw(picture, FilledPart(whole), shade);
  } else {
    // A partly filled picture without `slice` comes here too, because the pieces crop the picture
    // along with the box.
    DrawSlices(list, picture, whole, shade);
  }
}

Rect Image::FilledPart(Rect whole) const {
  // At a fill of 0.25, a box 200 wide has 150 empty; FromLeft takes that off the right side and
  // leaves 50.
  const Vec2 empty = whole.Size() * (1 - Clamp01(fillAmount));
  Vec2 low = whole.Min(), high = whole.Max();
  if (fill == Fill::FromLeft) high.x -= empty.x;
  if (fill == Fill::FromRight) low.x += empty.x;
  if (fill == Fill::FromBottom) high.y -= empty.y;
  if (fill == Fill::FromTop) low.y += empty.y;
  return Rect::Between(low, high);
}

void Image::DrawSlices(DrawList& list, const Picture& picture, Rect whole, Color shade) const {
  // In a box too small for both rims they shrink, and keep their shape.
  const Vec2 fit = whole.Size() / glm::max(2.0f * slice, Vec2(1e-3f));
  // One scale serves both directions. A slice of 20 at scale 1 in a box 30 wide gives 30 / 40 =
  // 0.75, so the rims are 15 each and just meet.
  const float rimScale = std::min({sliceScale, fit.x, fit.y});
  const Vec2 rim = slice * rimScale, rimUv = slice / picture.Size();
  const Vec2 stretch = whole.Size() / picture.Size();
  // Without a slice the middle piece is the whole picture, so its own stretch counts instead of
  // the rim's scale.
  const float detail = slice == Vec2(0) ? std::max(stretch.x, stretch.y) : rimScale;
  const std::array<Vec2, 4> cuts{whole.Min(), whole.Min() + rim, whole.Max() - rim, whole.Max()};
  const std::array<Vec2, 4> uvCuts{Vec2(0), rimUv, 1.0f - rimUv, Vec2(1)};
  const Rect filled = FilledPart(whole);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece = Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
      const Rect uv = Rect::Between({uvCuts[column].x, uvCuts[row].y}, {uvCuts[column + 1].x, uvCuts[row + 1].y});
      const Rect shown = Rect::Between(glm::max(piece.Min(), filled.Min()), glm::min(piece.Max(), filled.Max()));
      // Skips pieces outside the fill and rims of no width, which would make uvAt divide by zero.
      if (shown.width <= 0 || shown.height <= 0) continue;
      const auto uvAt = [&](Vec2 point) { return uv.Min() + (point - piece.Min()) / piece.Size() * uv.Size(); };
      list.DrawPart(picture, shown, Rect::Between(uvAt(shown.Min()), uvAt(shown.Max())), shade, detail);
    }
  }
}

void Image::DrawSector(DrawList& list, const Picture& picture, Rect whole, Color shade) const {
  // Steps of 45 degrees from the top put a vertex on each corner that the sweep passes, so the
  // outline follows the box. A fill of 0.3 sweeps 108 degrees, in triangles that end at 45, 90 and
  // 108.
  constexpr float kEighth = 45, kUp = 90;
  const auto vertexAt = [&](Vec2 uv) { return Vertex{{whole.Min() + uv * whole.Size(), 0}, uv, shade}; };
  const auto edgeAt = [&](float swept) {
    const Vec2 out = Direction(fill == Fill::Clockwise ? kUp - swept : kUp + swept);
    // Dividing by the larger part moves the point from the circle out to the square: the diagonal
    // (0.71, 0.71) becomes (1, 1), a corner.
    return vertexAt(0.5f + 0.5f * out / std::max(std::abs(out.x), std::abs(out.y)));
  };
  std::vector<Vertex> fan;
  const float sweep = 360 * fillAmount;
  for (float from = 0; from < sweep; from += kEighth) {
    fan.insert(fan.end(), {vertexAt(Vec2(0.5f)), edgeAt(from), edgeAt(std::min(from + kEighth, sweep))});
  }
  list.DrawTriangles(picture, fan);
}

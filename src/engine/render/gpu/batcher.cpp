/*
 * Turns drawing calls into triangles in pixels and gathers neighbours of equal state into batches.
 * BeginRenderer sets transform, look and limits, and has to come before a renderer's calls, which
 * read the top of the limits stack. Pictures pass through AddPicture and AddQuad, triangles come
 * straight from DrawTriangles, and both end in AddVertices, which culls, batches and converts to
 * surface coordinates. Masks take the same path into lists of their own but share the vertex
 * array. Finish drops the hidden parts and gives the result away.
 */
#include "engine/render/gpu/batcher.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <utility>

#include "engine/render/gpu/texture.h"

namespace {

// In the picture's own pixels.
constexpr float kFullOutlineWidth = 10;
// A share of the picture's width and height, not pixels: a blur of 5 reaches 5% of each.
constexpr float kBlurUnit = 0.01f;
// Less than this many pixels of slant across a unit counts as none.
constexpr float kUprightSlant = 1e-4f;

// Also makes 0 of a value that is not a number.
float Saturate(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// Limits the value before rounding, so that a huge one cannot overflow the integer. Between 0 and
// 100, 12.5 gives 13, 250 gives 100, and -3 or a value that is not a number gives 0.
int ClampedPixel(float value, int low, int high) {
  return value > static_cast<float>(low) ? static_cast<int>(std::lround(std::min(value, static_cast<float>(high))))
                                         : low;
}

// Filtering must not reach the transparent rim where an edge is to stay hard.
Vec2 WithinPixels(Vec2 uv, const Texture& texture) {
  // With a size of 100, coordinates are held between 0.005 and 0.995, the centres of the outermost
  // pixels.
  const Vec2 halfPixel = 0.5f / texture.size;
  return glm::min(glm::max(uv, halfPixel), 1.0f - halfPixel);
}

}  // namespace

/// A picture being laid on the screen.
struct Batcher::Quad {
  const Texture& texture;
  Vec2 corner;  ///< Where the picture's bottom left is, in the current space.
  Vec2 extent;  ///< And how far the whole picture reaches from there.
  Vec2 margin;  ///< How far beyond its edges it leaves a trace, in parts of the picture. Zero for hard edges.
  std::array<uint8_t, 4> color;
};

// Replacing the whole stack also discards pushes that the last renderer left without a pop.
void Batcher::BeginRenderer(const Mat4& localToWorld, Look newLook, int mask, bool outsideMask) {
  SetTransform(localToWorld);
  rendererLook = std::move(newLook);
  look = rendererLook;
  limits.assign(1, {view.viewport, mask, outsideMask, 1});
}

// The shapes start with a plain look and the whole viewport, free of the caller's clips, masks and
// alpha, which come back afterwards. The transform is not put aside: PushMask relies on the
// current one, and one that the shapes set stays in force. The result is an index into the masks.
int Batcher::AddMask(const std::function<void()>& drawShapes) {
  std::vector<Limits> outerLimits = std::exchange(limits, {{view.viewport, BatchState::kNoMask, false, 1}});
  Look outerLook = std::exchange(look, {});
  result.masks.emplace_back();
  addingMask = true;
  drawShapes();
  addingMask = false;
  look = std::move(outerLook);
  limits = std::move(outerLimits);
  return static_cast<int>(result.masks.size()) - 1;
}

// Keeps just the x and y of each column, so ToPixels is a plain sum without perspective.
void Batcher::SetTransform(const Mat4& localToWorld) {
  const Mat4 toPixels = view.worldToPixels * localToWorld;
  axisX = toPixels[0];
  axisY = toPixels[1];
  axisZ = toPixels[2];
  origin = toPixels[3];
}

// Starts from the renderer's look each time, so materials set one after the other do not pile up.
void Batcher::SetMaterial(const Look* material) { look = material ? rendererLook.With(*material) : rendererLook; }

float Batcher::PixelsPerUnit() const { return std::max(glm::length(axisX), glm::length(axisY)); }

void Batcher::Draw(const Picture& picture, Rect where, Color color) {
  // A mirrored rectangle has a negative size, hence the absolute value.
  const Vec2 onScreen = glm::abs(where.Size()) * Vec2(glm::length(axisX), glm::length(axisY));
  // A picture of 100 by 50 that covers 200 by 200 pixels has scales 2 and 4; the larger is passed
  // on, to be sharp both ways. The lower limit of 1 avoids dividing by the size of an empty
  // picture.
  const Vec2 scale = onScreen / glm::max(Shown(picture).Size(), 1.0f);
  AddPicture(Shown(picture), where, Patch{}, color, std::max(scale.x, scale.y));
}

void Batcher::DrawPart(const Picture& picture, Rect where, Rect uv, Color color, float detail) {
  // AddPicture divides by the size of this part.
  if (uv.width <= 0 || uv.height <= 0) return;
  // Units per picture pixel times screen pixels per unit: a detail of 0.5 at 4 pixels per unit
  // gives a scale of 2.
  AddPicture(Shown(picture), where, {uv.Min(), uv.Max()}, color, detail * PixelsPerUnit());
}

void Batcher::DrawTriangles(const Picture& given, std::span<const Vertex> vertices) {
  const Picture& picture = Shown(given);
  const Texture* texture = findTexture(picture, ScaleOf(picture, vertices));
  if (!texture || limits.back().clip.Empty()) return;
  const BatchState state = StateFor(picture, *texture);
  const auto convert = [&](const Vertex& vertex) {
    const Vec2 uv = texture->bleeds ? WithinPixels(vertex.uv, *texture) : vertex.uv;
    return GpuVertex{ToPixels(vertex.position), texture->Coordinates(uv), Pack(vertex.color)};
  };
  // Leftover vertices that make no full triangle are ignored. Each triangle is added by itself, so
  // that it can be culled or dropped alone.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    AddVertices(std::array{convert(vertices[i]), convert(vertices[i + 1]), convert(vertices[i + 2])}, state);
  }
}

void Batcher::PushClip(Rect rect) {
  Limits inner = limits.back();
  // Clamped to the clip around it, so nested clips can only shrink. Mask and alpha are inherited.
  inner.clip = BoundsOnScreen(rect);
  limits.push_back(inner);
}

void Batcher::PopClip() {
  // The bottom entry belongs to BeginRenderer or AddMask and stays, whatever the number of pops.
  if (limits.size() > 1) limits.pop_back();
}

void Batcher::PushMask(const Picture& shape, Rect where, float alpha) {
  PushClip(where);
  limits.back().alpha *= alpha;
  // Without a shape, the clip and alpha still apply, and so does a mask from further out.
  if (!shape) return;
  // The shape is drawn at full strength, because `alpha` already reaches the vertex colours
  // through Pack. AddMask swaps the limits out and back, so the new entry is changed after it
  // returns.
  const int mask = AddMask([&] { Draw(shape, where, {1, 1, 1, 1}); });
  limits.back().mask = mask;
  limits.back().outsideMask = false;
}

void Batcher::PopMask() { PopClip(); }

PixelBox Batcher::BoundsOnScreen(Rect rect) const {
  const Vec2 corner = ToPixels(Vec3(rect.Min(), 0));
  const Vec2 across = axisX * rect.width;
  const Vec2 up = axisY * rect.height;
  // A turned rectangle is a parallelogram, whose lowest point takes the negative parts of both
  // sides and whose highest the positive ones. Sides (10, -5) and (3, 20) from (0, 0) span (0, -5)
  // to (13, 20).
  const Vec2 low = corner + glm::min(across, 0.0f) + glm::min(up, 0.0f);
  const Vec2 high = corner + glm::max(across, 0.0f) + glm::max(up, 0.0f);
  const PixelBox& clip = limits.back().clip;
  return {ClampedPixel(low.x, clip.left, clip.right), ClampedPixel(low.y, clip.bottom, clip.top),
          ClampedPixel(high.x, clip.left, clip.right), ClampedPixel(high.y, clip.bottom, clip.top)};
}

bool Batcher::IsUpright() const {
  const auto level = [](float a, float b) { return std::abs(a) < kUprightSlant && std::abs(b) < kUprightSlant; };
  // The first test accepts no turn, a half turn and mirroring; the second, quarter turns.
  return level(axisX.y, axisY.x) || level(axisX.x, axisY.y);
}

// Compares the summed lengths of two edges of each triangle on screen and in the picture. Edges
// 200 pixels long on screen that span 100 picture pixels give 2.
float Batcher::ScaleOf(const Picture& picture, std::span<const Vertex> vertices) const {
  if (!picture) return 1;
  float onScreen = 0;
  float inPicture = 0;
  for (size_t i = 1; i < vertices.size(); ++i) {
    if (i % 3 == 0) continue;  // Not an edge: the next triangle starts here.
    onScreen += glm::distance(ToPixels(vertices[i].position), ToPixels(vertices[i - 1].position));
    inPicture += glm::length((vertices[i].uv - vertices[i - 1].uv) * picture.Size());
  }
  // When all corners share one point of the picture there is no length to compare.
  return inPicture > 0 ? onScreen / inPicture : 1;
}

BatchState Batcher::StateFor(const Picture& picture, const Texture& texture) const {
  BatchState state;
  state.texture = texture.id;
  state.blend = look.additive ? BatchState::Blend::Add : BatchState::Blend::Over;
  state.clip = limits.back().clip;
  state.mask = limits.back().mask;
  state.outsideMask = limits.back().outsideMask;
  state.effects.grey = Saturate(look.grey);
  state.effects.glow = Saturate(look.glow);
  if (!picture) return state;
  // The effects are measured in texture coordinates, so shares of the picture are scaled by what
  // the whole picture takes up there.
  const Vec2 wholePicture = texture.Coordinates(Vec2(1)) - texture.Coordinates(Vec2(0));
  state.effects.blur = glm::max(look.blur, 0.0f) * kBlurUnit * wholePicture;
  if (look.outline > 0) {
    const Color rim = look.outlineColor;
    // An outline of 0.5 on a picture 100 pixels wide is 5 pixels, or 0.05 of its width.
    state.effects.outline = look.outline * kFullOutlineWidth / picture.Size() * wholePicture;
    state.effects.outlineColor = {rim.r * rim.a, rim.g * rim.a, rim.b * rim.a, rim.a};
  }
  return state;
}

// Premultiplies: full red at a combined alpha of 0.5 becomes (128, 0, 0, 128). Each factor is
// limited to 0 to 1 by itself, so one above 1 cannot make up for another.
std::array<uint8_t, 4> Batcher::Pack(Color color) const {
  const float alpha =
      Saturate(color.a) * Saturate(look.color.a) * Saturate(look.opacity) * Saturate(limits.back().alpha);
  const auto byte = [alpha](float value) { return static_cast<uint8_t>(std::lround(Saturate(value) * alpha * 255)); };
  return {byte(color.r * look.color.r), byte(color.g * look.color.g), byte(color.b * look.color.b), byte(1)};
}

void Batcher::AddPicture(const Picture& picture, Rect where, const Patch& part, Color color, float scale) {
  // Asked for even when faded out or off screen, so that it is ready when it comes into view.
  const Texture* texture = findTexture(picture, scale);
  const std::array<uint8_t, 4> packed = Pack(color);
  if (!texture || packed[3] == 0 || limits.back().clip.Empty()) return;

  BatchState state = StateFor(picture, *texture);
  const bool upright = IsUpright();
  const Vec2 spread = state.effects.outline + state.effects.blur;
  const bool hasRim = picture && texture->rim > 0;
  // Hard edges end exactly at the rectangle. Otherwise the quad grows by the rim and the reach of
  // the effects, so that edges can fade out.
  const bool hardEdges = !hasRim || (upright && texture->bleeds && state.effects.outline == Vec2(0));
  // Works back to the whole picture: a part from 0.25 to 0.75 drawn 50 wide means a picture 100
  // wide that starts 25 to the left of `where`.
  const Vec2 extent = where.Size() / (part.high - part.low);
  const Quad quad{*texture, where.Min() - part.low * extent, extent,
                  hardEdges ? Vec2(0) : texture->rim / texture->size + spread, packed};

  // Turned patches could leave hairline cracks between them, and effects reach into the empty parts.
  const bool isWhole = part.low == Vec2(0) && part.high == Vec2(1);
  if (!isWhole || !upright || spread != Vec2(0)) return AddQuad(quad, part, state);
  for (const Patch& patch : texture->coverage.blended) AddQuad(quad, patch, state);
  // Blending can be off only where the result surely covers what is below. This comes after the
  // blended patches because it changes the state they share.
  if (packed[3] == 255 && state.mask == BatchState::kNoMask && !look.additive) state.blend = BatchState::Blend::Off;
  for (const Patch& patch : texture->coverage.opaque) AddQuad(quad, patch, state);
}

void Batcher::AddQuad(const Quad& quad, Patch patch, const BatchState& state) {
  // Only sides on the picture's own edge grow: with a margin of 0.02, a patch from 0 to 0.5
  // becomes -0.02 to 0.5. Inner sides stay, so neighbouring slices still meet without overlapping.
  for (const int axis : {0, 1}) {
    if (patch.low[axis] <= 0) patch.low[axis] -= quad.margin[axis];
    if (patch.high[axis] >= 1) patch.high[axis] += quad.margin[axis];
  }
  const auto vertex = [&](Vec2 uv) {
    // Only the sampling point is held in; the position uses the full `uv`, so the quad keeps its
    // size.
    const Vec2 sampled = quad.margin == Vec2(0) ? WithinPixels(uv, quad.texture) : uv;
    return GpuVertex{ToPixels(Vec3(quad.corner + uv * quad.extent, 0)), quad.texture.Coordinates(sampled), quad.color};
  };
  const GpuVertex low = vertex(patch.low);
  const GpuVertex high = vertex(patch.high);
  AddVertices(
      std::array{low, vertex({patch.high.x, patch.low.y}), high, low, high, vertex({patch.low.x, patch.high.y})},
      state);
}

// Positions arrive in pixels, to be compared with the clip, and are converted as they are stored.
void Batcher::AddVertices(std::span<const GpuVertex> vertices, const BatchState& state) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const GpuVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Vec2 clipLow(state.clip.left, state.clip.bottom);
  const Vec2 clipHigh(state.clip.right, state.clip.top);
  if (high.x < clipLow.x || high.y < clipLow.y || low.x > clipHigh.x || low.y > clipHigh.y) return;

  std::vector<Batch>& batches = addingMask ? result.masks.back() : result.batches;
  const int first = static_cast<int>(result.vertices.size());
  // Vertices of a mask go into the same array, so a mask added in between breaks the run even when
  // the state is equal.
  const bool continues =
      !batches.empty() && batches.back().first + batches.back().count == first && batches.back().state == state;
  if (!continues) batches.push_back({state, first, 0});
  if (!addingMask) {
    // Only an upright whole opaque patch is drawn unblended, and it fills its box.
    spans.push_back({first, static_cast<int>(vertices.size()), glm::max(low, clipLow), glm::min(high, clipHigh),
                     state.blend == BatchState::Blend::Off && state.mask == BatchState::kNoMask});
  }
  batches.back().count += static_cast<int>(vertices.size());
  for (GpuVertex vertex : vertices) {
    // Pixel 400 of 800 becomes 0, the middle of the surface.
    vertex.position = vertex.position / view.surfaceSize * 2.0f - 1.0f;
    result.vertices.push_back(vertex);
  }
}

CameraBatches Batcher::Finish() && {
  // Has to run before the result is moved out, which leaves this batcher spent.
  DropHidden();
  return std::move(result);
}

// Works in whole squares and errs on the side of drawing: a span counts as hidden only when each
// square it touches has been filled by spans in front of it.
void Batcher::DropHidden() {
  if (std::ranges::none_of(spans, &Span::opaque)) return;
  // Squares of the surface that later opaque patches fill wholly, found from the front to the back.
  constexpr int kTile = 16;
  // Rounded up, so a width of 100 has 7 columns. tileEdge cuts the last one off at 100, so that a
  // patch reaching the surface's edge can fill it.
  const int columns = static_cast<int>(std::ceil(view.surfaceSize.x / kTile));
  const int rows = static_cast<int>(std::ceil(view.surfaceSize.y / kTile));
  if (columns <= 0 || rows <= 0) return;
  std::vector<bool> filled(static_cast<size_t>(columns) * rows), hidden(spans.size());
  const auto tileEdge = [&](int tile, int axis) {
    return std::min(static_cast<float>(tile * kTile), view.surfaceSize[axis]);
  };
  bool anyHidden = false;
  for (size_t i = spans.size(); i-- > 0;) {
    const Span& span = spans[i];
    // Every square that a pixel of the span could fall in.
    const int left = std::clamp(static_cast<int>(std::floor(span.low.x / kTile)), 0, columns - 1);
    // At least one column, however thin the span. One from 20 to 40 touches columns 1 and 2, but
    // fills neither, as they run from 16 to 48.
    const int right = std::clamp(static_cast<int>(std::ceil(span.high.x / kTile)), left + 1, columns);
    const int bottom = std::clamp(static_cast<int>(std::floor(span.low.y / kTile)), 0, rows - 1);
    const int top = std::clamp(static_cast<int>(std::ceil(span.high.y / kTile)), bottom + 1, rows);
    bool isHidden = true;
    for (int y = bottom; y < top && isHidden; ++y) {
      for (int x = left; x < right && isHidden; ++x) isHidden = filled[static_cast<size_t>(y) * columns + x];
    }
    // Decided before the span fills its own squares, or it would hide itself.
    hidden[i] = isHidden;
    anyHidden |= isHidden;
    if (isHidden || !span.opaque) continue;
    for (int y = bottom; y < top; ++y) {
      if (span.low.y > tileEdge(y, 1) || span.high.y < tileEdge(y + 1, 1)) continue;
      for (int x = left; x < right; ++x) {
        if (span.low.x <= tileEdge(x, 0) && span.high.x >= tileEdge(x + 1, 0))
          filled[static_cast<size_t>(y) * columns + x] = true;
      }
    }
  }
  if (!anyHidden) return;
  // Vertices stay where they are; only the ranges shrink. Batches and spans are in the same order,
  // so `next` runs through the spans once. If the middle 6 of 18 vertices are hidden, the batch
  // becomes two of 6, and one with nothing left disappears.
  std::vector<Batch> kept;
  size_t next = 0;
  for (const Batch& batch : result.batches) {
    for (; next < spans.size() && spans[next].first < batch.first + batch.count; ++next) {
      if (hidden[next]) continue;
      const Span& span = spans[next];
      if (!kept.empty() && kept.back().state == batch.state && kept.back().first + kept.back().count == span.first) {
        kept.back().count += span.count;
      } else {
        kept.push_back({batch.state, span.first, span.count});
      }
    }
  }
  result.batches = std::move(kept);
}

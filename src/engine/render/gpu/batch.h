// What one camera sees, boiled down to runs of triangles that are drawn alike.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

/// Whole pixels of a surface, from its bottom left; `right` and `top` are just outside.
struct PixelBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool operator==(const PixelBox&) const = default;
  bool Empty() const { return right <= left || top <= bottom; }
};

struct GpuVertex {
  Vec2 position;  ///< -1 to 1 across the surface.
  Vec2 coordinates;
  std::array<uint8_t, 4> color;  ///< Premultiplied.
};

/// What the shader does beyond texture times colour. Lengths are in texture coordinates.
struct Effects {
  float grey = 0;
  float glow = 0;
  Vec2 outline{0, 0};
  std::array<float, 4> outlineColor{};
  Vec2 blur{0, 0};

  bool operator==(const Effects&) const = default;
};

struct BatchState {
  static constexpr int kNoMask = -1;
  enum class Blend { Off, Over, Add };

  unsigned texture = 0;
  Blend blend = Blend::Over;
  PixelBox clip;
  int mask = kNoMask;  ///< An index into CameraBatches::masks.
  bool outsideMask = false;
  Effects effects;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  int first = 0;
  int count = 0;
};

struct CameraBatches {
  std::vector<GpuVertex> vertices;
  std::vector<Batch> batches;
  /// The alpha that each of these leaves on an empty surface is a mask.
  std::vector<std::vector<Batch>> masks;
};

// Layers sort objects for cameras and physics queries. `content/layers.json` names them.
#pragma once

#include <cstdint>
#include <string_view>

class ReadContext;
class Value;

/// The number, 0 to 31, of a named layer. Throws a `ContentError` for an unknown name.
int LayerNamed(std::string_view name);

/// Content writes a list of layer names.
struct LayerMask {
  static constexpr int kLayerCount = 32;
  /// Queries with no mask of their own pass over this layer.
  static constexpr int kUnhittableLayer = 2;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Hittable() { return {~(1u << kUnhittableLayer)}; }
  static LayerMask Of(std::string_view name) { return {1u << LayerNamed(name)}; }

  bool Has(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer & 1) != 0; }
  void ReadFrom(const Value& value, ReadContext& context);

  uint32_t bits = ~0u;
};

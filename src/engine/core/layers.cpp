/*
 * Turns the layer names that content uses into numbers and mask bits.
 */
#include "engine/core/layers.h"

#include "engine/assets/content.h"
#include "engine/assets/value.h"

int LayerNamed(std::string_view name) {
  // Answered before the lookup, so it needs no entry in the document.
  if (name == "Default") return 0;
  const Value& layers = *Content::Document("layers.json");
  const Value* layer = layers.Find(name);
  if (!layer) throw ContentError::Unknown("there is no layer", name, layers.Keys());
  if (layer->Int() < 0 || layer->Int() >= LayerMask::kLayerCount) throw ContentError("a layer's number is 0 to 31");
  return layer->Int();
}

void LayerMask::ReadFrom(const Value& value, ReadContext& /*context*/) {
  // A mask starts with every bit set, so it's cleared first; layers 0 and 3 then give 9, and an
  // empty list gives none.
  bits = 0;
  for (const Value& name : value.AsList()) bits |= Of(name.String()).bits;
}

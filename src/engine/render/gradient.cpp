/*
 * Blends between evenly spaced colours and reads them from content as one colour or several.
 */
#include "engine/render/gradient.h"

#include "engine/assets/describe.h"

Color Gradient::At(float t) const {
  if (colors.empty()) return {};
  const size_t last = colors.size() - 1;
  // With three colours, t = 0.75 gives place 1.5, halfway from colour 1 to colour 2.
  const float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(last);
  const auto before = static_cast<size_t>(place);
  return Lerp(colors[before], colors[std::min(before + 1, last)], place - static_cast<float>(before));
}

void Gradient::ReadFrom(const Value& value, ReadContext& context) {
  const bool isOneColor = value.IsList() && !value.AsList().empty() && value.AsList().front().IsNumber();
  Codec<std::vector<Color>>::Read(colors, isOneColor ? Value::List({value}) : value, context);
}

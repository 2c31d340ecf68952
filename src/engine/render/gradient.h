// Gradient: colours that blend into one another along a line or over a particle's life.
#pragma once

#include <vector>

#include "engine/core/geometry.h"

class ReadContext;
class Value;

/// Content writes one colour, or a list of colours that are spread evenly.
struct Gradient {
  Gradient() = default;
  Gradient(Color only) : colors{only} {}

  /// `t` runs from 0 to 1. White if there are no colours.
  Color At(float t) const;
  void ReadFrom(const Value& value, ReadContext& context);
  bool operator==(const Gradient&) const = default;

  std::vector<Color> colors;
};

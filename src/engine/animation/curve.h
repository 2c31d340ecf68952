// Curve: a number that changes with time, given by keys.
#pragma once

#include <vector>

#include "engine/animation/easing.h"

class ReadContext;
class Value;

/// An easing by its name in content: "linear", "smooth", "in", "out", "back", "bounce", "elastic", "spring", or any
/// name of `Easing`.
Easing ReadEasing(const Value& name);

/// Content writes keys, `[[0, 0], [0.7, 1.1, "out"], [1, 1]]`, or just an easing's name for a move from 0 to 1.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// How the value gets here from the key before.
    Easing easing = Easing::EaseInOutSine;
  };

  /// From 0 to 1 in one unit of time.
  explicit Curve(Easing easing = Easing::Linear) : keys{{0, 0}, {1, 1, easing}} {}
  /// At least one key, in the order of time. Two at the same time make a jump.
  explicit Curve(std::vector<Key> inOrder);

  /// Holds the first and the last value beyond the keys.
  float Evaluate(float time) const { return Evaluate(time, keys.front().value); }
  /// Comes to its first key from `start` at time 0.
  float Evaluate(float time, float start) const;
  float LastValue() const { return keys.back().value; }

  void ReadFrom(const Value& value, ReadContext& context);

 private:
  std::vector<Key> keys;
};

/*
 * Turns content into curves and finds a curve's value at a time by easing between the two keys
 * around it.
 */
#include "engine/animation/curve.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/codec.h"

Easing ReadEasing(const Value& name) {
  static const std::vector<EnumEntry> kNames = [] {
    using enum Easing;
    const std::pair<const char*, Easing> kShortNames[] = {
        {"linear", Linear},    {"smooth", EaseInOutSine}, {"in", EaseInQuad},          {"out", EaseOutQuad},
        {"back", EaseOutBack}, {"bounce", EaseOutBounce}, {"elastic", EaseOutElastic}, {"spring", Spring}};
    std::vector<EnumEntry> names;
    for (const auto& [text, easing] : kShortNames) names.push_back({text, static_cast<int>(easing)});
    std::ranges::copy(EnumTable<Easing>::Entries(), std::back_inserter(names));
    return names;
  }();
  return static_cast<Easing>(ReadEnum(kNames, name, ReadContext()));
}

Curve::Curve(std::vector<Key> inOrder) : keys(std::move(inOrder)) {
  // LastValue and the one-argument Evaluate read an end key without a test.
  if (keys.empty()) throw ContentError("a curve needs a key");
}

float Curve::Evaluate(float time, float start) const {
  // The first key later than `time`. Of two keys at exactly that time the second counts, which
  // makes the jump.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.end()) return LastValue();
  // Before the first key the move begins at `start`: from 4 to a linear key of 10 at time 2, time
  // 1 gives 7.
  const Key last = next == keys.begin() ? Key{0, start} : *(next - 1);
  return std::lerp(last.value, next->value, Ease(next->easing, InverseLerp(last.time, next->time, time)));
}

void Curve::ReadFrom(const Value& value, ReadContext& /*context*/) {
  *this = value.IsString() ? Curve(ReadEasing(value)) : Keyframes(value).Numbers(&Value::Float);
}

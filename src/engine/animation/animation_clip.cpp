/*
 * Turns a content record into number curves, keyed values of other types and timed events. Every
 * key that is neither reserved nor foreign is parsed into `Keyframes`; `AddTrack` then closes
 * loops and splits the name, and `AddAspects` makes curves of the properties it knows, leaving the
 * rest as field tracks. `loop` has to be set before the tracks are added, as `AddTrack` consults
 * it. The length grows with tracks and events, and only then is the record's own length held
 * against it.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/codec.h"
#include "engine/assets/content.h"

namespace {

constexpr std::string_view kOwnKeys[] = {"length", "loop", "absolute", "ease", "events"};

constexpr std::pair<std::string_view, Aspect> kSingleAspects[] = {
    {"x", Aspect::X},           {"y", Aspect::Y},           {"z", Aspect::Z},
    {"angleX", Aspect::AngleX}, {"angleY", Aspect::AngleY}, {"angle", Aspect::Angle},
    {"scaleX", Aspect::ScaleX}, {"scaleY", Aspect::ScaleY}, {"alpha", Aspect::Alpha}};

float PlaneAxis(const Value& value, int axis) {
  Vec2 vector{};
  ReadPlain(vector, value);
  return vector[axis];
}

float ColorChannel(const Value& value, int channel) {
  Color color;
  ReadPlain(color, value);
  return Vec4(color.r, color.g, color.b, color.a)[channel];
}

bool GivesAlpha(const Keyframes::Key& key) {
  // A colour string with alpha has nine characters, the hash included; `std::size` also counts the
  // closing null, hence the subtraction.
  return key.value.IsString() ? key.value.String().size() == std::size("#rrggbbaa") - 1
                              : key.value.AsList().size() == 4;
}

bool Flag(const Value& record, std::string_view key) { return record.Find(key) && record.At(key).Bool(); }

}  // namespace

// The first element decides: `[[0, 1], [0.5, 2]]` gives two keys, while `[1, 2]` is one value held
// from time 0. An empty list is one value too, so `keys` is never empty and its `front()` and
// `back()` may be used freely.
Keyframes::Keyframes(const Value& source, Easing usual) {
  if (!source.IsList() || source.AsList().empty() || !source.AsList().front().IsList()) {
    keys.push_back({0, source, usual});
    return;
  }
  for (const Value& key : source.AsList()) {
    const std::vector<Value>& parts = key.AsList();
    if (parts.size() != 2 && parts.size() != 3) key.Refuse("[time, value] or [time, value, easing]");
    if (parts[0].Float() < (keys.empty() ? 0 : keys.back().time)) key.Refuse("keys in the order of time, from 0 on");
    keys.push_back({parts[0].Float(), parts[1], parts.size() == 3 ? ReadEasing(parts[2]) : usual});
  }
}

Curve Keyframes::Numbers(const std::function<float(const Value&)>& pick) const {
  std::vector<Curve::Key> numbers;
  for (const Key& key : keys) numbers.push_back({key.time, pick(key.value), key.easing});
  return Curve(std::move(numbers));
}

Value AnimationClip::Record(const Value& source) {
  return source.IsString() ? *Content::Document(Content::LocateValue(source, ".json")) : source;
}

AnimationClip::AnimationClip(const Value& record, std::span<const std::string_view> foreignKeys)
    : loop(Flag(record, "loop")), absolute(Flag(record, "absolute")) {
  const Easing usual = record.Find("ease") ? ReadEasing(record.At("ease")) : Easing::EaseInOutSine;
  for (const std::string& key : record.Keys()) {
    if (std::ranges::count(kOwnKeys, key) + std::ranges::count(foreignKeys, key) > 0) continue;
    ContentError::At(key, [&] { AddTrack(key, Keyframes(record.At(key), usual)); });
  }
  if (const Value* list = record.Find("events"))
    events = ContentError::At("events", [&] { return Keyframes(*list).keys; });
  if (!events.empty()) length = std::max(length, events.back().time);
  if (const Value* given = record.Find("length")) {
    // The clip may outlast its last key, holding the end, but may not cut it off.
    if (given->Float() < length) given->Refuse("a length that reaches the last key");
    length = given->Float();
  }
}

void AnimationClip::AddTrack(const std::string& name, Keyframes frames) {
  length = std::max(length, frames.keys.back().time);
  // A loop sets out from where it ends.
  if (loop && frames.keys.front().time > 0) {
    // With keys at 0.5 and 2, the value at 2 is also put at 0, so the wrap makes no jump.
    frames.keys.insert(frames.keys.begin(), {0, frames.keys.back().value, Easing::Linear});
  }
  // The last dot divides the name: "a.b.x" has the target "a.b" and the property "x". Without a
  // dot the target is empty.
  const size_t dot = name.rfind('.');
  const std::string target = dot == std::string::npos ? "" : name.substr(0, dot);
  const std::string property = dot == std::string::npos ? name : name.substr(dot + 1);
  if (!AddAspects(target, property, frames)) fields.push_back({target, property, std::move(frames)});
}

bool AnimationClip::AddAspects(const std::string& target, std::string_view property, const Keyframes& frames) {
  const size_t before = aspects.size();
  const auto split = [&](Aspect first, int count, float (*pick)(const Value&, int)) {
    for (int i = 0; i < count; ++i) {
      // Counts on the order of `Aspect`, where the axes and the colour channels stand side by
      // side.
      const auto aspect = static_cast<Aspect>(static_cast<int>(first) + i);
      aspects.push_back({target, aspect, frames.Numbers([&](const Value& value) { return pick(value, i); })});
    }
  };
  if (property == "position") split(Aspect::X, 2, PlaneAxis);
  if (property == "scale") split(Aspect::ScaleX, 2, PlaneAxis);
  // One key with alpha is enough for a fourth curve. When none has it, alpha is left undriven.
  if (property == "color") split(Aspect::Red, std::ranges::any_of(frames.keys, GivesAlpha) ? 4 : 3, ColorChannel);
  for (const auto& [name, aspect] : kSingleAspects) {
    if (property == name) aspects.push_back({target, aspect, frames.Numbers(&Value::Float)});
  }
  return aspects.size() > before;
}

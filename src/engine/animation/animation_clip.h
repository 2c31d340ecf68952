// AnimationClip: keyed tracks and timed events, as content writes them. See docs/animation.md.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/value.h"

/// Keys whose values may be of any type.
struct Keyframes {
  struct Key {
    float time;
    Value value;
    Easing easing;
  };

  /// From a list of `[time, value]` or `[time, value, easing]`, or from one value that holds from the start.
  explicit Keyframes(const Value& source, Easing usual = Easing::EaseInOutSine);
  /// The curve through the number that `pick` takes from each value.
  Curve Numbers(const std::function<float(const Value&)>& pick) const;

  std::vector<Key> keys;
};

/// The numbers that objects and the parts of a skeleton have in common.
enum class Aspect { X, Y, Z, AngleX, AngleY, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha };

constexpr bool IsColor(Aspect aspect) { return aspect >= Aspect::Red; }
constexpr bool IsScale(Aspect aspect) { return aspect == Aspect::ScaleX || aspect == Aspect::ScaleY; }

/// It names its targets but does not know them: an `Animator` or a `Skeleton` binds it.
struct AnimationClip {
  struct AspectTrack {
    std::string target;
    Aspect aspect;
    Curve curve;
  };
  /// "active", or a field.
  struct FieldTrack {
    std::string target;
    std::string field;
    Keyframes frames;
  };

  /// The record itself, or the one in the file that `source` names.
  static Value Record(const Value& source);
  /// Any key of the record that is neither the clip's own nor one of `foreignKeys` is a track.
  explicit AnimationClip(const Value& record, std::span<const std::string_view> foreignKeys = {});

  float length = 0;
  bool loop = false;
  /// Otherwise positions and angles add to the authored ones, and scales multiply them.
  bool absolute = false;
  std::vector<AspectTrack> aspects;
  std::vector<FieldTrack> fields;
  std::vector<Keyframes::Key> events;

 private:
  void AddTrack(const std::string& name, Keyframes frames);
  /// False when the property is no aspect.
  bool AddAspects(const std::string& target, std::string_view property, const Keyframes& frames);
};

// SkeletonData: a jointed figure as it is authored, with its skins and animations. See docs/animation.md.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/picture.h"

template <class T>
class ClassInfo;

/// Where a bone is, in the space of its parent.
struct BonePose {
  /// The number that a track of that aspect moves; null for one that bones lack.
  float* NumberOf(Aspect aspect);

  Vec2 position{0, 0};
  float angle = 0;
  Vec2 scale{1, 1};
  /// Off, it hides its picture and all that hangs from it.
  bool active = true;
};

/// A bone, and the slot for the picture that it carries.
struct SkeletonPart : BonePose {
  static void Describe(ClassInfo<SkeletonPart>& info);

  std::string name;
  std::string parentName;
  /// The root has none.
  std::optional<size_t> parent;

  Picture image;
  /// The point of the picture that lies on the joint: (0, 0) is its bottom left, (1, 1) its top right.
  Vec2 pivot{0.5f, 0.5f};
  /// Turns the picture and not the bone.
  float imageAngle = 0;
  Color color;
};

struct SkeletonClip {
  struct Track {
    size_t part;
    Aspect aspect;
    Curve curve;
  };
  template <class T>
  struct Switch {
    float time;
    size_t part;
    T value;
  };

  float length = 0;
  bool absolute = false;
  std::vector<Track> tracks;
  /// For each part, in the order of time.
  std::vector<Switch<Picture>> images;
  std::vector<Switch<bool>> activity;
};

struct SkeletonData {
  /// From a record, or the path of a file with one. Throws a `ContentError`.
  static std::shared_ptr<const SkeletonData> Read(const Value& source, ReadContext& context);
  /// Throws a `ContentError` for an unknown name.
  size_t PartNamed(std::string_view name) const;

  /// Back to front. The first is the nameless root.
  std::vector<SkeletonPart> parts;
  /// For each skin, the pictures that it changes, by part.
  std::map<std::string, std::map<size_t, Picture>> skins;
  std::map<std::string, SkeletonClip> animations;
  /// Seconds in which an animation gives way to the next on the same track.
  float blend = 0.2f;
};

// SkeletonPose: one figure as it stands at this moment, and the animations that are playing on it.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

struct BonePose;
class DrawList;
struct SkeletonClip;
struct SkeletonData;

/// A place that shows one picture. What code sets stays, unless the animation that plays has keys for it.
struct SkeletonSlot {
  std::string name;
  Picture image;
  Color color;
  float imageAngle = 0;
};

struct SkeletonTrack {
  std::string animation;
  bool loop = false;
  /// Seconds since the animation's start; it runs on past the end.
  float time = 0;
  float timeScale = 1;
};

class SkeletonPose {
 public:
  /// An empty or unknown skin leaves the parts' own pictures.
  SkeletonPose(std::shared_ptr<const SkeletonData> figure, const std::string& skin);
  ~SkeletonPose();

  /// Higher tracks play over lower ones. Throws for an unknown animation.
  SkeletonTrack& SetAnimation(int track, const std::string& animation, bool loop);
  /// Null when nothing is on it.
  SkeletonTrack* Track(int track);
  void ClearTracks();
  void Advance(float seconds);
  /// Puts bones and slots where the tracks say.
  void Apply();

  std::span<SkeletonSlot> Slots() { return std::span(slots).subspan(1); }
  SkeletonSlot* FindSlot(std::string_view name);

  void Draw(DrawList& list, const Mat4& toWorld, Color tint) const;
  Rect Bounds() const;

 private:
  struct Playing {
    SkeletonTrack track;
    const SkeletonClip* clip;
  };

  void ApplyClip(const SkeletonClip& clip, float time);
  void ResetSlots(const SkeletonClip& clip);
  /// Calls with each part that shows a picture, back to front: its slot, its space and the picture's place in that.
  void ForEachShown(const auto& visit) const;

  std::shared_ptr<const SkeletonData> data;
  std::vector<BonePose> bones;
  std::vector<SkeletonSlot> slots, setupSlots;
  std::map<int, Playing> tracks;
  std::vector<BonePose> blendFrom;
  float blendLeft = 0;
};

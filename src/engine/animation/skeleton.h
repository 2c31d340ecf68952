// Skeleton: a jointed figure that plays named animations, in the world or on a canvas. See docs/animation.md.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animated.h"
#include "engine/animation/skeleton_pose.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas_guest.h"

/// It initialises itself when it is created or first asked for anything. Its `color` tints and fades all of it.
class Skeleton : public Renderer, public CanvasGuest, private Animated {
 public:
  static void Describe(ClassInfo<Skeleton>& info);
  void Validate() override;
  void OnCreate() override { Initialize(); }
  void OnEnable() override;
  void Draw(DrawList& list) override;
  void DrawOnCanvas(DrawList& list, Color tint) override;
  Rect LocalBounds() const override;

  bool HasData() const { return data.figure != nullptr; }
  /// Dresses it in `initialSkinName` and, with `playOnAwake`, starts `animationName`. Only once, unless `again`.
  void Initialize(bool again = false);

  /// Blends from what the track was playing. Throws for an unknown animation.
  SkeletonTrack& SetAnimation(int track, const std::string& name, bool looped) {
    return Pose().SetAnimation(track, name, looped);
  }
  /// Null when nothing is on it.
  SkeletonTrack* Track(int track) { return Pose().Track(track); }
  void ClearTracks() { Pose().ClearTracks(); }
  /// Poses it now, and not only in the step's animation phase.
  void Apply();

  /// Slots last until it is initialised again. Null for an unknown name.
  SkeletonSlot* FindSlot(std::string_view name) { return Pose().FindSlot(name); }
  std::span<SkeletonSlot> Slots() { return Pose().Slots(); }

  /// Plays an animation on track 0 with everything that goes with it. It is blended in only if the call before this
  /// one had `blend` on. Fades go by `fadeSpeed` a frame; there is no fade-out unless `fadeOutAfter` is above 0.
  void PlayCustomSpineAnimation(bool fadeIn, float fadeSpeed, float fadeOutAfter, float startFromFrame,
                                bool disableAfterFadeOut, bool loopValue, bool playOnAwakeValue,
                                const std::string& name, const std::string& skinName, MaskInteraction mask,
                                float timeScaleValue, bool enableOnPlay, bool blend);
  /// Makes it opaque and starts `animationName`, if there is such an animation. Frames are thirtieths of a second.
  void StartFromFrame(float frame);
  void StartFromFrameAndApplyAnim(float frame);
  void StopAnimation() { stopped = true; }
  void ResumeAnimation() { stopped = false; }

  void FadeOutSpine(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut);
  Routine FadeIn(float fadeSpeed);
  Routine FadeOut(float fadeAfter, float fadeSpeed, bool disableAfterFadeOut);

  /// In seconds; 0 for an unknown name.
  float AnimationLenght(const std::string& name) const;
  float CurrentAnimationLenght() const { return AnimationLenght(animationName); }

  std::string animationName;
  std::string initialSkinName;
  bool loop = false;
  bool playOnAwake = false;
  bool blendAnims = false;
  float timeScale = 1;
  /// Each time that the tracks have been applied.
  Event<> spineApplied;

 private:
  struct Data {
    void ReadFrom(const Value& value, ReadContext& context);

    std::shared_ptr<const SkeletonData> figure;
  };

  void Advance(float seconds) override;
  bool IsMoving() const override { return true; }
  SkeletonPose& Pose();
  bool Knows(const std::string& animation) const;

  Data data;
  std::unique_ptr<SkeletonPose> pose;
  bool stopped = false;
};

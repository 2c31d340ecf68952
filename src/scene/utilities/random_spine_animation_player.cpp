/*
 * Draws a first wait and an interval at start, hides the object, and lets a repeating timer call
 * PlayAnim to bring a figure back.
 */
#include "scene/utilities/random_spine_animation_player.h"

#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"

namespace {

constexpr float kFadeSpeed = 0.03f;

}  // namespace

REGISTER_CLASS(RandomSpineAnimationPlayer, Component);

void RandomSpineAnimationPlayer::Describe(ClassInfo<RandomSpineAnimationPlayer>& info) {
  info.Field("skeletonAnimations", &RandomSpineAnimationPlayer::skeletonAnimations)
      .Field("playRate", &RandomSpineAnimationPlayer::playRate);
  info.Operation("PlayAnim", &RandomSpineAnimationPlayer::PlayAnim);
}

void RandomSpineAnimationPlayer::OnStart() {
  const float firstWait = Rng().Range(playRate.x, playRate.y);
  // Both values stay fixed afterwards: a first wait of 14 and an interval of 25 play at 14, 39 and
  // 64 seconds.
  CallEvery("PlayAnim", firstWait, Rng().Range(playRate.x, playRate.y), &RandomSpineAnimationPlayer::PlayAnim);
  // The timer has to go on while the object is hidden, since PlayAnim is what shows it again.
  object->SetActive(false);
}

void RandomSpineAnimationPlayer::PlayAnim() {
  const auto own = Get<Skeleton>();
  if (!skeletonAnimations.empty()) Rng().Pick(skeletonAnimations)->object->SetActive(true);
  // An object without a skeleton of its own only serves to show the listed ones; one that has both
  // plays its own as well.
  if (!own) return;
  if (skeletonAnimations.empty()) {
    own->StartFromFrameAndApplyAnim(0);
    return object->SetActive(true);
  }
  own->PlayCustomSpineAnimation(/*fadeIn=*/false, kFadeSpeed, /*fadeOutAfter=*/0, /*startFromFrame=*/0,
                                /*disableAfterFadeOut=*/true, /*loopValue=*/false, /*playOnAwakeValue=*/true, "asdasd",
                                "Skin", MaskInteraction::None, /*timeScaleValue=*/1, /*enableOnPlay=*/true,
                                /*blend=*/false);
}

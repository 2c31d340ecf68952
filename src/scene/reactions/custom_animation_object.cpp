/*
 * Plays one animation at a time by easing opacity, position, scale and angles between a recorded
 * start and an offset. StartAnimation records the start values and takes the first step; OnFrame
 * then calls Step, which applies the current share and advances the time, until End sets the final
 * values and may start a follower. The channels in `running` tell Apply what to change, and
 * currentAnimation tells it whose settings to use. Timed events run as routines of their own
 * beside this.
 */
#include "scene/reactions/custom_animation_object.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace {

using AnimationType = CustomAnimationObject::AnimationType;

/// `eased` is clamped here, so no curve overshoots.
Vec3 Between(Vec3 start, Vec3 offset, bool comesIn, float eased) {
  // With a start of 5 and an offset of 2, coming in runs from 7 to 5 and going out from 5 to 7.
  return comesIn ? Lerp(start + offset, start, eased) : Lerp(start, start + offset, eased);
}

}  // namespace

REGISTER_CLASS(CustomAnimationObject, Component);

void CustomAnimationObject::AnimationEventInTime::Describe(ClassInfo<AnimationEventInTime>& info) {
  info.Field("delay", &AnimationEventInTime::delay).Field("eventToFire", &AnimationEventInTime::eventToFire);
}

void CustomAnimationObject::AnimationType::Describe(ClassInfo<AnimationType>& info) {
  info.Field("reactionId", &AnimationType::reactionId)
      .Field("timeLength", &AnimationType::timeLength)
      .Field("fadeType", &AnimationType::fadeType)
      .Field("typeOfFade", &AnimationType::typeOfFade)
      .Field("spriteRenderer", &AnimationType::spriteRenderer)
      .Field("minMaxOpacity", &AnimationType::minMaxOpacity)
      .Field("translateType", &AnimationType::translateType)
      .Field("typeOfTranslate", &AnimationType::typeOfTranslate)
      .Field("translateOffset", &AnimationType::translateOffset)
      .Field("scaleType", &AnimationType::scaleType)
      .Field("typeOfScale", &AnimationType::typeOfScale)
      .Field("offsetScale", &AnimationType::offsetScale)
      .Field("rotationType", &AnimationType::rotationType)
      .Field("typeOfRotation", &AnimationType::typeOfRotation)
      .Field("offsetRotation", &AnimationType::offsetRotation)
      .Field("playAnimationAfter", &AnimationType::playAnimationAfter)
      .Field("animationAfterIndex", &AnimationType::animationAfterIndex)
      .Field("enableEvents", &AnimationType::enableEvents)
      .Field("listOfEventsInTime", &AnimationType::listOfEventsInTime);
}

void CustomAnimationObject::Describe(ClassInfo<CustomAnimationObject>& info) {
  info.Field("animations", &CustomAnimationObject::animations);
  info.Operation("PlayCustomAnimation", &CustomAnimationObject::PlayCustomAnimation);
}

// A fade that names no sprite takes the object's own.
void CustomAnimationObject::Validate() {
  for (AnimationType& animation : animations) {
    const bool fades = animation.fadeType != AnimationType::FadeType::None;
    if (fades && !animation.spriteRenderer) animation.spriteRenderer = Get<Sprite>();
  }
}

void CustomAnimationObject::OnFrame() {
  // The key with which authors try the first animation out.
  if (Input::WentUp(Key::A) && !animations.empty()) StartAnimation(0, false);
  if (isAnimating) Step(true);
}

void CustomAnimationObject::PlayCustomAnimation(const std::string& reaction) {
  if (animations.empty()) return Log::Info("invalid animation");
  for (size_t i = 0; i < animations.size(); ++i) {
    // With two entries under one id, the second takes over at once, but the routines for the first
    // one's timed events have been started and still wait out their delays.
    if (animations[i].reactionId == reaction) StartAnimation(i, false);
  }
}

// Gives 0 for an unknown id. Lengths of 1 and 2.5 under the same id give 2.5; followers and event
// delays are not counted in.
float CustomAnimationObject::LongestLength(const std::string& reaction) const {
  float longest = 0;
  for (const AnimationType& animation : animations) {
    if (animation.reactionId == reaction) longest = std::max(longest, animation.timeLength);
  }
  return longest;
}

void CustomAnimationObject::StartAnimation(size_t index, bool isChained) {
  const AnimationType& animation = animations.at(index);
  currentAnimation = index;
  currentAnimationTime = 0;
  if (animation.fadeType != AnimationType::FadeType::None && animation.spriteRenderer) {
    fadeColor = animation.spriteRenderer->color;
    running.isFading = true;
  }
  if (animation.translateType != AnimationType::TranslateType::None) {
    // The start is wherever the object is now, so an animation that interrupts another measures
    // its offset from the point reached by then. Position is taken in the world, scale and angles
    // are local.
    startingTranslatePosition = object->Position();
    running.isTranslating = true;
  }
  if (animation.scaleType != AnimationType::ScaleType::None) {
    startingScaleValue = object->LocalScale();
    running.isScaling = true;
  }
  if (animation.rotationType != AnimationType::RotationType::None) {
    startingRotationValue = object->LocalAngles();
    running.isRotating = true;
  }
  isAnimating = true;
  object->SetActive(true);
  // A chain that leads back to itself must wait for the next frame somewhere.
  Step(!isChained);
  // An animation of zero length may have ended in the step above and made its follower current, so
  // the events come from the reference taken at the top, not from currentAnimation.
  if (!animation.enableEvents) return;
  for (const AnimationEventInTime& event : animation.listOfEventsInTime) Run(WaitAndTriggerEvent(event));
}

void CustomAnimationObject::Step(bool mayEnd) {
  const float length = animations.at(currentAnimation).timeLength;
  // The share is applied before time advances, so the first step shows the very start. With a
  // length of 1 and frames of 0.25, the steps apply 0, 0.25, 0.5 and 0.75; the last of them brings
  // the time to 1 and calls End. A length of 0 goes straight to the final share and avoids a
  // division by zero.
  Apply(length > 0 ? currentAnimationTime / length : 1);
  currentAnimationTime += Clock::Delta();
  if (mayEnd && currentAnimationTime + kTimeSlack >= length) End();
}

void CustomAnimationObject::Apply(float share) {
  const AnimationType& animation = animations.at(currentAnimation);
  // A full share bypasses the curve, so the end value is met exactly whatever the easing gives
  // there.
  const auto eased = [share](Easing easing) { return share >= 1 ? 1 : Ease(easing, share); };
  if (running.isFading && animation.spriteRenderer) {
    const Vec2 range = animation.minMaxOpacity;
    const bool comesIn = animation.fadeType == AnimationType::FadeType::FadeIn;
    // Fading in runs from x to y and fading out from y to x: for {0, 1}, 0 to 1 and 1 to 0. The
    // sprite keeps its recorded colour, but its recorded alpha plays no part.
    const float alpha = Lerp(comesIn ? range.x : range.y, comesIn ? range.y : range.x, eased(animation.typeOfFade));
    animation.spriteRenderer->color = fadeColor.WithAlpha(alpha);
  }
  if (running.isTranslating) {
    const bool comesIn = animation.translateType == AnimationType::TranslateType::TranslateIn;
    object->SetPosition(
        Between(startingTranslatePosition, animation.translateOffset, comesIn, eased(animation.typeOfTranslate)));
  }
  if (running.isScaling) {
    const bool comesIn = animation.scaleType == AnimationType::ScaleType::ScaleIn;
    object->SetLocalScale(Between(startingScaleValue, animation.offsetScale, comesIn, eased(animation.typeOfScale)));
  }
  if (running.isRotating) {
    const bool comesIn = animation.rotationType == AnimationType::RotationType::RotateIn;
    object->SetLocalAngles(
        Between(startingRotationValue, animation.offsetRotation, comesIn, eased(animation.typeOfRotation)));
  }
}

void CustomAnimationObject::End() {
  // The scale alone stays where the last step left it.
  running.isScaling = false;
  Apply(1);
  // The channels are cleared before a follower starts, so it moves just what it asks for. Its
  // start values are recorded after the final ones were applied: a move out from 5 by 2 hands over
  // at 7.
  running = {};
  isAnimating = false;
  const AnimationType& ended = animations.at(currentAnimation);
  // A negative index turns into a huge unsigned number, so the one comparison below rejects it as
  // well.
  const auto next = static_cast<size_t>(ended.animationAfterIndex);
  if (ended.playAnimationAfter && next < animations.size()) StartAnimation(next, true);
}

// The event is taken by value because the routine outlives the call. Delays count from the start
// of the animation, not from one another: 1 and 3 fire after 1 and 3 seconds.
Routine CustomAnimationObject::WaitAndTriggerEvent(AnimationEventInTime event) {
  co_await Seconds(event.delay);
  event.eventToFire.Raise();
}

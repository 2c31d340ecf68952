/*
 * Flips through the listed objects in a routine, showing each for timeBetweenSprites seconds, once
 * or in a loop.
 */
#include "scene/utilities/sprite_animation.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(SpriteAnimation, Component);

void SpriteAnimation::Describe(ClassInfo<SpriteAnimation>& info) {
  info.Field("spritesArray", &SpriteAnimation::spritesArray)
      .Field("timeBetweenSprites", &SpriteAnimation::timeBetweenSprites)
      .Field("playOnAwake", &SpriteAnimation::playOnAwake)
      .Field("loop", &SpriteAnimation::loop);
  info.Operation("PlayAnimation", &SpriteAnimation::PlayAnimation)
      .Operation("ActivateOnly", &SpriteAnimation::ActivateOnly);
}

void SpriteAnimation::OnCreate() {
  if (playOnAwake) PlayAnimation();
}

void SpriteAnimation::PlayAnimation() {
  // Without this, a second call would leave two routines flipping the same pages against each
  // other.
  tempCor.Stop();
  // An empty list must not start: with loop set, Flip would spin forever without reaching its
  // wait.
  if (!spritesArray.empty()) tempCor = Run(Flip());
}

void SpriteAnimation::ActivateOnly(int id) {
  // An id outside the list, such as -1, hides every page.
  for (int i = 0; i < std::ssize(spritesArray); ++i) spritesArray[i]->SetActive(i == id);
}

Routine SpriteAnimation::Flip() {
  do {
    for (int i = 0; i < std::ssize(spritesArray); ++i) {
      ActivateOnly(i);
      co_await Seconds(timeBetweenSprites);
    }
  } while (loop);
}

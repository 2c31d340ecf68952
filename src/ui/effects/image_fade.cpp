/*
 * Fades an image over a set time by moving one position, counted in seconds, up or down. Both
 * routines share that position and it outlives them, so a fade stopped at 0.1 of 0.3 seconds
 * stands at a third of the full alpha and needs only 0.1 seconds to go back.
 */
#include "ui/effects/image_fade.h"

#include "engine/assets/describe.h"
#include "engine/widgets/image.h"

REGISTER_CLASS(ImageFade, Component);

void ImageFade::Describe(ClassInfo<ImageFade>& info) {
  info.Field("secondsToFade", &ImageFade::secondsToFade).Field("maxAlpha", &ImageFade::maxAlpha);
  info.Operation("FadeIn", &ImageFade::FadeIn)
      .Operation("FadeOut", &ImageFade::FadeOut)
      .Operation("StopFadeCorotuine", &ImageFade::StopFadeCorotuine)
      .Operation("SetImageAlpha", &ImageFade::SetImageAlpha);
}

void ImageFade::FadeIn() {
  // Two routines running at once would both move the shared position.
  fade.Stop();
  fade = Run(Rise());
}

void ImageFade::FadeOut() {
  fade.Stop();
  fade = Run(Fall());
}

void ImageFade::SetImageAlpha(float value) { Get<Image>()->SetAlpha(value); }

void ImageFade::ShowPosition() { SetImageAlpha(GetMaxAlpha() * InverseLerp(0, secondsToFade, lerpValue)); }

Routine ImageFade::Rise() {
  while (lerpValue <= secondsToFade) {
    ShowPosition();
    lerpValue += Clock::Delta();
    co_await NextFrame();
  }
  // The last frame of the loop shows a position short of the end, so the exact value is set here.
  SetImageAlpha(GetMaxAlpha());
}

Routine ImageFade::Fall() {
  while (lerpValue > 0) {
    ShowPosition();
    lerpValue -= Clock::Delta();
    co_await NextFrame();
  }
  SetImageAlpha(0);
}

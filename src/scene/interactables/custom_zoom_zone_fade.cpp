/*
 * Runs each fade as a routine that steps `alpha` over `fadeSpeed` seconds and calls `SetAlpha`
 * after each step, where a subclass puts it on screen.
 */
#include "scene/interactables/custom_zoom_zone_fade.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"

REGISTER_CLASS(CustomZoomZoneFade, Component);
REGISTER_CLASS(OutlineController, CustomZoomZoneFade);

void CustomZoomZoneFade::Describe(ClassInfo<CustomZoomZoneFade>& info) {
  info.Field("alpha", &CustomZoomZoneFade::alpha).Field("fadeSpeed", &CustomZoomZoneFade::fadeSpeed);
  info.Operation("FadeIn", &CustomZoomZoneFade::FadeIn).Operation("FadeOut", &CustomZoomZoneFade::FadeOut);
}

Routine CustomZoomZoneFade::Fade(float from, float to) {
  // The lambda may hold `from` and `to` by reference, as they live in the routine's frame until
  // the fade ends.
  co_await Over(fadeSpeed, [&](float t) {
    alpha = Lerp(from, to, t);
    SetAlpha();
  });
}

void OutlineController::SetAlpha() { Get<Sprite>()->color = Color().WithAlpha(alpha); }

/*
 * Drives values of a sprite's look over time, evens out a blur for the shape of the screen, and
 * keeps a mask's picture set. The fades run as routines of half a second, the blur is worked out
 * once at the start, and the mask is written in every frame.
 */
#include "ui/effects/material_effects.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mask.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFullGlow = 0.5f;

}  // namespace

REGISTER_CLASS(FadeInOutMaterial, Component);

void FadeInOutMaterial::Describe(ClassInfo<FadeInOutMaterial>& info) {
  info.Field("dontFadeOnStart", &FadeInOutMaterial::dontFadeOnStart);
  info.Operation("FadeIn", &FadeInOutMaterial::FadeIn).Operation("FadeOut", &FadeInOutMaterial::FadeOut);
}

void FadeInOutMaterial::OnStart() {
  if (!dontFadeOnStart) FadeIn();
}

Routine FadeInOutMaterial::Appear() {
  co_await Over(kFadeSeconds, [&](float t) {
    Log::Debug("Opacity!");
    Look& look = Get<Sprite>()->look;
    look.SetFloat("Vector1_D2133A7B", t);
    // This value follows the first at half its size: when t is 0.5 they are 0.5 and 0.25.
    look.SetFloat("Vector1_55DC7FB4", t * kFullGlow);
  });
}

Routine FadeInOutMaterial::Vanish() {
  co_await Over(kFadeSeconds, [&](float t) { Get<Sprite>()->look.SetFloat("_Opacity", 1 - t); });
}

REGISTER_CLASS(PixelPerfectBlur, Component);

void PixelPerfectBlur::Describe(ClassInfo<PixelPerfectBlur>& info) {
  info.Field("m_blurAmount", &PixelPerfectBlur::m_blurAmount).Field("mat", &PixelPerfectBlur::mat);
}

// The longer side gets the smaller amount, so that BlurX times the aspect equals BlurY. With an
// amount of 1, an aspect of 2 gives 0.5 and 1, and an aspect of 0.5 gives 1 and 0.5. A later
// change of screen size is not followed.
void PixelPerfectBlur::OnStart() {
  const float aspect = Screen::Size().x / Screen::Size().y;
  mat->material->SetFloat("BlurX", aspect > 1 ? m_blurAmount / aspect : m_blurAmount);
  mat->material->SetFloat("BlurY", aspect > 1 ? m_blurAmount : m_blurAmount * aspect);
}

REGISTER_CLASS(ChangeCatMaterial, Component);

void ChangeCatMaterial::Describe(ClassInfo<ChangeCatMaterial>& info) { info.Field("test", &ChangeCatMaterial::test); }

void ChangeCatMaterial::OnFrame() { Get<Mask>()->image = test; }

/*
 * Sets off a dialog in one of two ways, chosen by useDimInsteadOfBlur: an animator trigger on the
 * dim, or a fade of the blur material's tint over a film of the game. OnStart prepares the film
 * and remembers the tint, whose colour the fades then reuse with a changing alpha. ShowBlur and
 * HideBlur share blurActive, so a repeated call does nothing.
 */
#include "ui/dialogs/bus/blur_renderer.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

REGISTER_CLASS(BlurRenderer, Component);

void BlurRenderer::Describe(ClassInfo<BlurRenderer>& info) {
  info.Field("useDimInsteadOfBlur", &BlurRenderer::useDimInsteadOfBlur)
      .Field("dimObject", &BlurRenderer::dimObject)
      .Field("blurCamera", &BlurRenderer::blurCamera)
      .Field("blurMaterial", &BlurRenderer::blurMaterial)
      .Field("maxTextureSize", &BlurRenderer::maxTextureSize);
  info.Operation("ShowBlur", &BlurRenderer::ShowBlur).Operation("HideBlur", &BlurRenderer::HideBlur);
}

void BlurRenderer::OnStart() {
  instance = this;
  // In dim mode the blur camera and material are not touched, so content may leave them empty.
  if (useDimInsteadOfBlur) return;
  matColor = blurMaterial->GetColor("_TintColor");
  Ref<RenderTexture> target = blurCamera->Get<RenderTexture>();
  if (!target) target = blurCamera->object->Add<RenderTexture>();
  // The width is fixed and the height follows the screen: 1024 on a 1920 by 1080 screen gives 576.
  target->SetSize(maxTextureSize, maxTextureSize * Screen::Height() / Screen::Width());
  blurMaterial->SetTexture("_RenTex", target->Film());
}

void BlurRenderer::ShowBlur() {
  // Calls are not counted: after two shows a single hide is enough.
  if (std::exchange(blurActive, true)) return;
  Log::Info("{}", useDimInsteadOfBlur ? "dim shown" : "ShowBlurC");
  useDimInsteadOfBlur ? dimObject->SetTrigger("ShowDim") : FadeTo(1);
}

void BlurRenderer::HideBlur() {
  if (!std::exchange(blurActive, false)) return;
  Log::Info("{}", useDimInsteadOfBlur ? "dim hidden" : "HideBlurC");
  useDimInsteadOfBlur ? dimObject->SetTrigger("HideDim") : FadeTo(0);
}

void BlurRenderer::FadeTo(float alpha) {
  // A fade still running must end first, or two routines would write the same tint with different
  // alphas.
  fade.Stop();
  fade = Run(Fade(alpha));
}

Routine BlurRenderer::Fade(float alpha) {
  // Starting from the present alpha avoids a jump when a fade is cut short: hiding at 0.5 runs
  // from 0.5 to 0, still over the full time.
  const float from = blurMaterial->GetColor("_TintColor").a;
  co_await Over(kFadeSeconds,
                [&](float t) { blurMaterial->SetColor("_TintColor", matColor.WithAlpha(Lerp(from, alpha, t))); });
}

REGISTER_CLASS(DialogsDimController, Component);

void DialogsDimController::Describe(ClassInfo<DialogsDimController>& info) {
  info.Operation("ShowDim", &DialogsDimController::ShowDim).Operation("HideDim", &DialogsDimController::HideDim);
}

// No state is kept here, so unlike ShowBlur a repeated call sets the trigger again.
void DialogsDimController::ShowDim() { Get<Animator>()->SetTrigger("ShowDim"); }

void DialogsDimController::HideDim() { Get<Animator>()->SetTrigger("HideDim"); }

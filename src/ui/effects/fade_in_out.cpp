/*
 * Fades a sprite, a set of images or a text by adding or taking a fixed step of alpha in each
 * frame. The shared base holds the two direction flags and does the stepping; the derived classes
 * say how alpha is read and written and what happens at either end. Starting a fade jumps to its
 * opposite end first, so a fade that is reversed halfway does not go on from where it was. The
 * flags are also fields, and setting one directly fades from the current alpha instead.
 */
#include "ui/effects/fade_in_out.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

constexpr float kNearlyClear = 0.01f, kNearlyOpaque = 0.99f;

}  // namespace

REGISTER_CLASS(FrameFade, Component);

void FrameFade::Describe(ClassInfo<FrameFade>& info) {
  info.Field("fadeIn", &FrameFade::fadeIn)
      .Field("fadeOut", &FrameFade::fadeOut)
      .Field("fadeSpeed", &FrameFade::fadeSpeed)
      .Field("FadeInOnEnable", &FrameFade::FadeInOnEnable)
      .Field("DisableAfterFadeOut", &FrameFade::DisableAfterFadeOut);
}

// Clears the other direction first, because OnFrame looks at fadeIn before fadeOut and would never
// reach a fade out while both are set.
void FrameFade::BeginFadeIn() {
  fadeOut = false;
  fadeIn = true;
  SetAlpha(0);
}

void FrameFade::BeginFadeOut() {
  fadeIn = false;
  fadeOut = true;
  SetAlpha(FullAlpha());
}

// The length of a fade depends on the frame rate: at a step of 0.03, going from 0 to 1 takes 34
// frames, since 33 steps reach only 0.99.
void FrameFade::OnFrame() {
  if (fadeIn) {
    SetAlpha(Alpha() + fadeSpeed);
    if (Alpha() < FullAlpha()) return;
    // The flag drops before the hook runs, so that a hook may begin another fade without having it
    // cancelled here.
    fadeIn = false;
    FadedIn();
  } else if (fadeOut) {
    SetAlpha(Alpha() - fadeSpeed);
    if (Alpha() > 0) return;
    fadeOut = false;
    // The object is already inactive when the hook for the finished fade out runs.
    if (DisableAfterFadeOut) object->SetActive(false);
    FadedOut();
  }
}

REGISTER_CLASS(FadeInOutSprite, FrameFade);

void FadeInOutSprite::Describe(ClassInfo<FadeInOutSprite>& info) {
  info.Field("ActivateColliderAfterFadeIn", &FadeInOutSprite::ActivateColliderAfterFadeIn)
      .Field("DeactivateColliderAfterFadeOut", &FadeInOutSprite::DeactivateColliderAfterFadeOut)
      .Field("overideFor10_4", &FadeInOutSprite::overideFor10_4)
      .Field("blockFade", &FadeInOutSprite::blockFade);
  info.Operation("FadeInSprite", &FadeInOutSprite::FadeInSprite)
      .Operation("FadeOutSprite", &FadeInOutSprite::FadeOutSprite)
      .Operation("SetSpriteAlpha", &FadeInOutSprite::SetSpriteAlpha)
      .Operation("AddSpriteAlpha", &FadeInOutSprite::AddSpriteAlpha)
      .Operation("CancelFade", &FadeInOutSprite::CancelFade)
      .Operation("NoMoreFade", &FadeInOutSprite::NoMoreFade);
}

void FadeInOutSprite::OnEnable() {
  if (FadeInOnEnable) FadeInSprite();
}

void FadeInOutSprite::FadeInSprite() {
  // With overideFor10_4 set, a sprite at 0.99 or more is left alone; otherwise BeginFadeIn would
  // drop it to 0 and make it blink.
  if (blockFade || (overideFor10_4 && Alpha() >= kNearlyOpaque)) return;
  BeginFadeIn();
  // The collider comes on as the fade starts, while the sprite is still clear.
  if (ActivateColliderAfterFadeIn) SetColliderEnabled(true);
}

void FadeInOutSprite::FadeOutSprite() {
  if (blockFade || (overideFor10_4 && Alpha() <= kNearlyClear)) return;
  BeginFadeOut();
}

float FadeInOutSprite::Alpha() const { return Get<Sprite>()->color.a; }

void FadeInOutSprite::SetAlpha(float value) { Get<Sprite>()->SetAlpha(value); }

void FadeInOutSprite::FadedOut() {
  if (DeactivateColliderAfterFadeOut) SetColliderEnabled(false);
}

void FadeInOutSprite::SetColliderEnabled(bool enabled) {
  // A sprite without a box collider fades all the same.
  if (const auto collider = Get<BoxCollider>()) collider->SetEnabled(enabled);
}

REGISTER_CLASS(FadeInOutImage, FrameFade);

void FadeInOutImage::Describe(ClassInfo<FadeInOutImage>& info) {
  info.Field("images", &FadeInOutImage::images)
      .Field("fadeOnlySelected", &FadeInOutImage::fadeOnlySelected)
      .Field("AnimatorFade", &FadeInOutImage::AnimatorFade)
      .Field("alpha", &FadeInOutImage::alpha)
      .Field("fadeInMax", &FadeInOutImage::fadeInMax);
  info.Operation("FadeInImage", &FadeInOutImage::FadeInImage)
      .Operation("FadeOutImage", &FadeInOutImage::FadeOutImage)
      .Operation("SetImageAlpha", &FadeInOutImage::SetImageAlpha);
}

void FadeInOutImage::OnEnable() {
  // OnFrame and Alpha need the list, so it is filled here if content left it empty; OnStart
  // gathers once more.
  if (images.empty()) GatherImages();
  if (AnimatorFade) SetAlpha(alpha);
  if (FadeInOnEnable) FadeInImage();
}

void FadeInOutImage::OnFrame() {
  // Alpha reads the first image, and at(0) throws on an empty list.
  if (images.empty()) return;
  FrameFade::OnFrame();
  // Written after the step, so that the animated value has the last word in the frame.
  if (AnimatorFade) SetAlpha(alpha);
}

void FadeInOutImage::GatherImages() {
  // Replaces the whole list, unless only the selected images are to fade or there is no child to
  // search.
  if (!fadeOnlySelected && object->ChildCount() > 0) images = object->Child(0)->GetAllBelow<Image>();
}

// The first image stands for all of them, as SetAlpha gives each the same value.
float FadeInOutImage::Alpha() const { return images.at(0)->color.a; }

void FadeInOutImage::SetAlpha(float value) {
  for (const Ref<Image> image : images) image->SetAlpha(value);
}

REGISTER_CLASS(FadeInOutText, FrameFade);

void FadeInOutText::Describe(ClassInfo<FadeInOutText>& info) {
  info.Operation("FadeInText", &FadeInOutText::FadeInText)
      .Operation("FadeOutText", &FadeInOutText::FadeOutText)
      .Operation("SetTextColor", &FadeInOutText::SetTextColor)
      .Operation("SetOutLineColor", &FadeInOutText::SetOutLineColor);
}

void FadeInOutText::OnEnable() {
  if (FadeInOnEnable) FadeInText();
}

void FadeInOutText::SetTextColor(float value) { Get<Text>()->SetAlpha(value); }

void FadeInOutText::SetOutLineColor(float value) { Get<Text>()->outlineColor.a = value; }

float FadeInOutText::Alpha() const { return Get<Text>()->color.a; }

// Moves text and outline together; progress is read back from the text colour alone.
void FadeInOutText::SetAlpha(float value) {
  SetTextColor(value);
  SetOutLineColor(value);
}

// Fades that move by a fixed step in each frame: of a sprite, of a set of images, of a text.
#pragma once

#include "engine/core/component.h"

class BoxCollider;
class Image;
class Sprite;
class Text;

/// The switches and the stepping that the three share.
class FrameFade : public Component {
 public:
  static void Describe(ClassInfo<FrameFade>& info);

  void OnFrame() override;

  bool fadeIn = false, fadeOut = false;
  float fadeSpeed = 0.03f;
  bool FadeInOnEnable = false, DisableAfterFadeOut = false;

 protected:
  void BeginFadeIn();
  void BeginFadeOut();

 private:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float value) = 0;
  virtual float FullAlpha() const { return 1; }
  virtual void FadedIn() {}
  virtual void FadedOut() {}
};

class FadeInOutSprite : public FrameFade {
 public:
  static void Describe(ClassInfo<FadeInOutSprite>& info);

  void OnEnable() override;

  void FadeInSprite();
  void FadeOutSprite();
  void SetSpriteAlpha(float value) { SetAlpha(value); }
  void AddSpriteAlpha(float value) { SetAlpha(Alpha() + value); }
  /// Stops where it is.
  void CancelFade() { fadeIn = fadeOut = false; }
  /// A fade that is running goes on; no other starts.
  void NoMoreFade() { blockFade = true; }

  bool ActivateColliderAfterFadeIn = false, DeactivateColliderAfterFadeOut = false;
  /// A fade to where the sprite already is does not start again from the other end.
  bool overideFor10_4 = false;
  bool blockFade = false;

 private:
  float Alpha() const override;
  void SetAlpha(float value) override;
  void FadedOut() override;
  void SetColliderEnabled(bool enabled);
};

/// Fades the images on and below its first child, or only those listed.
class FadeInOutImage : public FrameFade {
 public:
  static void Describe(ClassInfo<FadeInOutImage>& info);

  void OnEnable() override;
  void OnStart() override { GatherImages(); }
  void OnFrame() override;

  void FadeInImage() { BeginFadeIn(); }
  void FadeOutImage() { BeginFadeOut(); }
  void SetImageAlpha(float value) { SetAlpha(value); }

 private:
  float Alpha() const override;
  void SetAlpha(float value) override;
  float FullAlpha() const override { return fadeInMax; }
  void FadedIn() override { SetAlpha(fadeInMax); }
  void FadedOut() override { SetAlpha(0); }
  void GatherImages();

  std::vector<Ref<Image>> images;
  bool fadeOnlySelected = false;
  /// The images follow `alpha`, so that an animation can drive them all through one value.
  bool AnimatorFade = false;
  float alpha = 0;
  float fadeInMax = 1;
};

class FadeInOutText : public FrameFade {
 public:
  static void Describe(ClassInfo<FadeInOutText>& info);

  void OnEnable() override;

  void FadeInText() { BeginFadeIn(); }
  void FadeOutText() { BeginFadeOut(); }
  void SetTextColor(float value);
  void SetOutLineColor(float value);

 private:
  float Alpha() const override;
  void SetAlpha(float value) override;
};

// Short fades for the things in a zoom zone that keep their own material.
#pragma once

#include "engine/core/component.h"

class CustomZoomZoneFade : public Component {
 public:
  static void Describe(ClassInfo<CustomZoomZoneFade>& info);

  // Neither stops a fade that is running.
  void FadeIn() { Run("FadeInCor", Fade(0, 1)); }
  void FadeOut() { Run("FadeOutCor", Fade(1, 0)); }
  /// Called whenever `alpha` has changed.
  virtual void SetAlpha() {}

  float alpha = 0;
  /// The length of a fade, in seconds.
  float fadeSpeed = 0.2f;

 private:
  Routine Fade(float from, float to);
};

/// Fades its own sprite, in white.
class OutlineController : public CustomZoomZoneFade {
 public:
  void SetAlpha() override;
};

// ImageFade: fades an image by time. A fade that is reversed goes on from where it is.
#pragma once

#include "engine/core/component.h"

class ImageFade : public Component {
 public:
  static void Describe(ClassInfo<ImageFade>& info);

  void FadeIn();
  void FadeOut();
  void StopFadeCorotuine() { fade.Stop(); }
  void SetImageAlpha(float value);
  float GetMaxAlpha() const { return maxAlpha / kOpaque; }

 private:
  static constexpr float kOpaque = 255;

  Routine Rise();
  Routine Fall();
  void ShowPosition();

  float secondsToFade = 0.3f;
  float maxAlpha = kOpaque;
  /// How far it has faded in, in seconds.
  float lerpValue = 0;
  RoutineHandle fade;
};

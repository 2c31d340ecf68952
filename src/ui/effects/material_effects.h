// Effects that work on the look that a picture is drawn with.
#pragma once

#include "engine/core/component.h"
#include "engine/render/picture.h"

class Image;

/// Brings its sprite in with a glow, or fades it away.
class FadeInOutMaterial : public Component {
 public:
  static void Describe(ClassInfo<FadeInOutMaterial>& info);

  void OnStart() override;

  void FadeIn() { Run(Appear()); }
  void FadeOut() { Run(Vanish()); }

 private:
  Routine Appear();
  Routine Vanish();

  bool dontFadeOnStart = false;
};

/// Makes a blur over the whole screen reach as far across as it does up.
class PixelPerfectBlur : public Component {
 public:
  static void Describe(ClassInfo<PixelPerfectBlur>& info);
  void OnStart() override;

 private:
  float m_blurAmount = 1;
  Ref<Image> mat;
};

/// Shows the cat on its object only where a picture is opaque.
class ChangeCatMaterial : public Component {
 public:
  static void Describe(ClassInfo<ChangeCatMaterial>& info);
  void OnFrame() override;

 private:
  Picture test;
};

// Image: a picture in a box: stretched, fitted, sliced or partly filled. With no picture it is a plain colour.
#pragma once

#include "engine/widgets/graphic.h"

class RenderTexture;

class Image : public Graphic {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  static void Describe(ClassInfo<Image>& info);
  /// One unit to a pixel.
  Vec2 NaturalSize() const override { return image.Size(); }
  void Draw(DrawList& list, Color tint) override;

  Picture image;
  /// Shown in place of `image`.
  Ref<RenderTexture> texture;
  /// Fits the picture into the box without distorting it.
  bool keepAspect = false;
  /// The picture's rim, in its pixels from the sides and from top and bottom, that keeps its size as the middle
  /// stretches.
  Vec2 slice{0};
  /// Canvas units to a pixel of that rim.
  float sliceScale = 1;
  /// The share that shows, from 0 to 1. The round fills start at the top and ignore `slice`.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

 private:
  Rect FilledPart(Rect whole) const;
  void DrawSlices(DrawList& list, const Picture& picture, Rect whole, Color shade) const;
  void DrawSector(DrawList& list, const Picture& picture, Rect whole, Color shade) const;
};

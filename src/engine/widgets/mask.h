// Mask: the widgets below it show, and take the pointer, only inside its box.
#pragma once

#include "engine/render/picture.h"
#include "engine/widgets/widget.h"

class DrawList;

class Mask : public Widget {
 public:
  static void Describe(ClassInfo<Mask>& info);

  void Push(DrawList& list);
  void Pop(DrawList& list) const;

  /// A shape stretched over the box: what is below shows as far as this is opaque.
  Picture image;
  /// With no `image`, the width of the fade at the left and right, and at the top and bottom.
  Vec2 softness{0};
  float alpha = 1;

 private:
  bool IsPlain() const { return !image && softness == Vec2(0) && alpha >= 1; }

  Picture softShape;
  Vec2 softShare{-1};
};

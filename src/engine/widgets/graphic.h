// Graphic: the base of the widgets that show something.
#pragma once

#include "engine/render/material.h"
#include "engine/widgets/widget.h"

class DrawList;

class Graphic : public Widget {
 public:
  static void Describe(ClassInfo<Graphic>& info);

  /// In the object's own space, with `material` in force. `tint` comes from the groups and buttons that it is in and
  /// multiplies `color`. It must not change anything that the game can notice.
  virtual void Draw(DrawList& list, Color tint) = 0;

  void SetAlpha(float alpha) { color.a = alpha; }

  Color color;
  Ref<Material> material;
  /// Whether its box catches the pointer, and so hides the widgets behind it from it.
  bool hittable = true;
};

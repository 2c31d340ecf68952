// Group: fades or switches off all the widgets on and below its object together.
#pragma once

#include "engine/widgets/widget.h"

class Group : public Widget {
 public:
  static void Describe(ClassInfo<Group>& info);
  Color Tint() const override { return {1, 1, 1, Clamp01(alpha)}; }

  float alpha = 1;
  /// Off, the controls in it do nothing, but still catch the pointer.
  bool interactable = true;
  /// Off, the pointer passes through it.
  bool hittable = true;
};

// ScrollControllLevels: the arrows of the level list.
#pragma once

#include "ui/dialogs/bus/gliding_scroll.h"

class ScrollControllLevels : public GlidingScroll {
 public:
  static void Describe(ClassInfo<ScrollControllLevels>& info);

  ScrollControllLevels() : GlidingScroll(Axis::Horizontal, kColumnPitch) {}

  void OnLateFrame() override;

  void LeftArrow() { GlideBy(-kColumnsPerPress); }
  void RightArrow() { GlideBy(kColumnsPerPress); }

  /// One step of the bar is this much of the content's own width.
  static constexpr float kColumnPitch = 410;
  static constexpr int kColumnsPerPress = 3;

 protected:
  /// The list lays its columns out so that one step of the bar is one column.
  float Landing(float value) const override;

 private:
  float lastValue = 0, stillFor = 0;
};

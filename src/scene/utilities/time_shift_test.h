// TimeShiftTest: wipes between a picture of the past and one of the present.
#pragma once

#include "engine/core/component.h"

class Image;

class TimeShiftTest : public Component {
 public:
  static void Describe(ClassInfo<TimeShiftTest>& info);

  /// The share that the past takes.
  void SetFill(float fill);

 private:
  Ref<Image> pastFillImage, presentFillImage;
};

/*
 * Splits one share between two images so that their fill amounts add up to 1: a fill of 0.3 leaves
 * 0.7 for the present. The value is not clamped.
 */
#include "scene/utilities/time_shift_test.h"

#include "engine/assets/describe.h"
#include "engine/widgets/image.h"

REGISTER_CLASS(TimeShiftTest, Component);

void TimeShiftTest::Describe(ClassInfo<TimeShiftTest>& info) {
  info.Field("pastFillImage", &TimeShiftTest::pastFillImage)
      .Field("presentFillImage", &TimeShiftTest::presentFillImage);
  info.Operation("SetFill", &TimeShiftTest::SetFill);
}

void TimeShiftTest::SetFill(float fill) {
  pastFillImage->fillAmount = fill;
  presentFillImage->fillAmount = 1 - fill;
}

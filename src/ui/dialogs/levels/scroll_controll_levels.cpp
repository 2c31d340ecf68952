#include "ui/dialogs/levels/scroll_controll_levels.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(ScrollControllLevels, GlidingScroll);

void ScrollControllLevels::Describe(ClassInfo<ScrollControllLevels>& info) {
  info.Operation("LeftArrow", &ScrollControllLevels::LeftArrow)
      .Operation("RightArrow", &ScrollControllLevels::RightArrow);
}

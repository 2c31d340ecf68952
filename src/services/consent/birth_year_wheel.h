// BirthYearWheel: lets the birth-year wheel be turned as a wheel, by a drag along it and by the mouse wheel.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/widgets/controls/pointer_event.h"

class NeutralAgeScreenController;

/// It sits on the wheel's well. Each row's length dragged, and each notch, turns the wheel by one year.
class BirthYearWheel : public Component, public DragListener {
 public:
  static void Describe(ClassInfo<BirthYearWheel>& info);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { grip.reset(); }
  void OnWheel(float notches) override;

 private:
  Ref<NeutralAgeScreenController> screen;
  /// Where the drag stood when the wheel last turned, along the wheel.
  std::optional<float> grip;
  /// The part of a notch not yet turned.
  float notchesLeft = 0;
};

// Button: a control that is clicked, or submitted by key.
#pragma once

#include "engine/assets/actions.h"
#include "engine/widgets/controls/control.h"

class Button : public Control {
 public:
  static void Describe(ClassInfo<Button>& info);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
  void OnSubmit() override { Click(); }

  /// Raises `onClick` if it is interactable.
  void Click();

  Actions onClick;
  /// For a button that acts for as long as it is held.
  Actions onPress, onRelease;

 private:
  bool held = false;
};

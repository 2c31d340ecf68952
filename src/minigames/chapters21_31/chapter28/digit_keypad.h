// Level 28.1: a lock of digit windows. A press on a window shows its next digit, 9 rolling round to 0; the lock opens
// when every window shows its digit of the code.
#pragma once

#include "minigames/chapters21_31/chapter28/tap_panel.h"

class SimpleKeypadSlot_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<SimpleKeypadSlot_28_1>& info);
  void Validate() override;

  void Switch();
  bool Correct() const { return currentIndex == finishIndex; }

  /// The digits 0 to 9; the one at `currentIndex` shows.
  std::vector<Ref<SceneObject>> numbers;
  int currentIndex = 0;
  int finishIndex = 0;
};

class SimpleKeypad_28_1 final : public TapPanel<SimpleKeypadSlot_28_1> {
 public:
  static void Describe(ClassInfo<SimpleKeypad_28_1>& info);
  void Validate() override;
};

// VibrationController: the buzzes that answer a tap, a mistake or a solved puzzle.
#pragma once

#include "engine/core/component.h"

class VibrationController : public Component {
 public:
  static void Describe(ClassInfo<VibrationController>& info);
  static inline Instance<VibrationController> instance;
  /// The player's setting. While it is off, nothing here does anything.
  static inline Static<bool> vibrationOn{true};

  void OnCreate() override { instance = this; }

  static void ClassicVibration();
  static void PopVibration();
  static void PeekVibration();
  static void NopeVibration();
  static void CustomDurationVibration(int milliseconds);
  /// Waits and buzzes in turn, in milliseconds.
  static void PatternVibration(const std::vector<int>& pattern);
};

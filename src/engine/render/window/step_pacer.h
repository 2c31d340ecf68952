// Keeps logic at sixty steps a second, whatever the display's rate.
#pragma once

class StepPacer {
 public:
  /// A display slower than this many steps to a drawing slows the game instead.
  static constexpr int kMaxSteps = 5;

  /// How many steps are due, `seconds` after the last call.
  int StepsAfter(double seconds);
  double SecondsToNextStep() const;

 private:
  double owed = 0;
};

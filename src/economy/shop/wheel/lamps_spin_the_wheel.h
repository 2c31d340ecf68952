// The ring of lamps round the wheel. They flash by themselves; an animation may call the other patterns.
#pragma once

#include "engine/core/component.h"

/// Each child is a bulb, whose own children are its looks: dark, then lit in four colours.
class LampsSpinTheWheel : public Component {
 public:
  static void Describe(ClassInfo<LampsSpinTheWheel>& info);
  void Validate() override;
  void OnStart() override;

  /// Every other bulb, on and off.
  void FlashAnimationStep();
  /// The even and the odd bulbs by turns.
  void PairAnimationStep();
  /// Three lights that run round.
  void DoSpinStep();
  /// One quarter after another.
  void DoGroupStep();

 private:
  void Light(const std::function<int(int bulb)>& lookOf) const;

  int numberOfBulbs = 31;
  int numberOfGroupSteps = 4;
  int numberOfBulbsInGroup = 8;
  int currentSpinStep = 0;
  int currentGroupStep = -1;
};

// Level 6.1: a paper windmill that cannot be touched while it spins.
#pragma once

#include "engine/core/component.h"

/// It needs an `Animator` with the trigger "Rotate" and a `BoxCollider` beside it.
class RotatePropeller6_1 : public Component {
 public:
  static void Describe(ClassInfo<RotatePropeller6_1>& info);

  void RotatePropeller() { Run(Rotate()); }

 private:
  Routine Rotate();

  float timeOfWaiting = 2;
};

// Level 5.4: the bow, which the level's events draw and loose.
#pragma once

#include "engine/core/component.h"

class Animator;

class BowAndArrowController : public Component {
 public:
  static void Describe(ClassInfo<BowAndArrowController>& info);
  void Validate() override;

  void SetPulledAmount(float amount);
  void Fire();

 private:
  Ref<Animator> myAnimator;
};

/*
 * Triggers the spin and switches the collider off, then on again after `timeOfWaiting` seconds;
 * the wait does not follow the animation, so a longer spin needs a longer time here.
 */
#include "minigames/chapters01_10/chapter06/propeller.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/physics/collider.h"

REGISTER_CLASS(RotatePropeller6_1, Component);

void RotatePropeller6_1::Describe(ClassInfo<RotatePropeller6_1>& info) {
  info.Field("timeOfWaiting", &RotatePropeller6_1::timeOfWaiting);
  info.Operation("RotatePropeller", &RotatePropeller6_1::RotatePropeller);
}

Routine RotatePropeller6_1::Rotate() {
  Get<Animator>()->SetTrigger("Rotate");
  Get<BoxCollider>()->SetEnabled(false);
  co_await Seconds(timeOfWaiting);
  Get<BoxCollider>()->SetEnabled(true);
}

/*
 * Passes the pull and the shot on to the bow's Animator, which Validate requires: the pull sets
 * the PulledAmount parameter, while a shot sets the Fire trigger and then hands FireArrow to
 * Puzzle::Simulate in the same call.
 */
#include "minigames/chapters01_10/chapter05/bow.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(BowAndArrowController, Component);

void BowAndArrowController::Describe(ClassInfo<BowAndArrowController>& info) {
  info.Operation("SetPulledAmount", &BowAndArrowController::SetPulledAmount)
      .Operation("Fire", &BowAndArrowController::Fire);
}

void BowAndArrowController::Validate() {
  myAnimator = Get<Animator>();
  if (!myAnimator) throw ContentError("it needs an Animator beside it");
}

void BowAndArrowController::SetPulledAmount(float amount) { myAnimator->SetFloat("PulledAmount", amount); }

void BowAndArrowController::Fire() {
  myAnimator->SetTrigger("Fire");
  Puzzle::Simulate("FireArrow");
}

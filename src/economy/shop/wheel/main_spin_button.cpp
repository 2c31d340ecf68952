/*
 * Mirrors the state of SpinTheWheelController on the menu button. State changes decide whether it
 * turns, can be pressed or shows the countdown, and time changes rewrite just the countdown's
 * text.
 */
#include "economy/shop/wheel/main_spin_button.h"

#include "economy/moment_text.h"
#include "economy/shop/wheel/spin_the_wheel_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(MainSpinButton, Component);

void MainSpinButton::Describe(ClassInfo<MainSpinButton>& info) {
  info.Field("timeObject", &MainSpinButton::timeObject)
      .Field("spinObjectAnimator", &MainSpinButton::spinObjectAnimator)
      .Field("imagesMaterial", &MainSpinButton::imagesMaterial);
}

void MainSpinButton::OnEnable() {
  SpinTheWheelController::wheelStateChanged.Add(this, &MainSpinButton::ShowState);
  SpinTheWheelController::wheelTimeChanged.Add(this, &MainSpinButton::ShowTime);
  // Catches up with changes raised while the button was disabled.
  ShowState();
}

void MainSpinButton::OnDisable() {
  SpinTheWheelController::wheelStateChanged.Remove(this);
  SpinTheWheelController::wheelTimeChanged.Remove(this);
}

void MainSpinButton::ShowState() {
  using State = SpinTheWheelController::WheelState;
  // A missing controller counts as Disabled, so the TimeLocked branch below can rely on the
  // instance.
  const State state = SpinTheWheelController::instance ? SpinTheWheelController::instance->wheelState : State::Disabled;
  const bool canSpin = state == State::FreeSpinAvailable || state == State::VideoAvailable;
  // Grey is for Disabled alone; a time-locked button keeps its colours but cannot be pressed.
  imagesMaterial->grey = state == State::Disabled ? 1 : 0;
  spinObjectAnimator->SetBool("IsSpinning", canSpin);
  Get<Button>()->interactable = canSpin;
  timeObject->SetActive(state == State::TimeLocked);
  // Fills in the time at once instead of waiting for the next tick.
  if (state == State::TimeLocked) ShowTime();
}

void MainSpinButton::ShowTime() {
  // Rounds down, so 59.9 shows as 59, and a tick just past the due time, say -0.3, shows as 0
  // instead of a negative time.
  const int seconds = RoundToInt(std::floor(SpinTheWheelController::instance->secondsToNewSpin));
  timeObject->GetBelow<Text>(Hidden::Include)->text = FormatWheelTimer(std::max(seconds, 0));
}

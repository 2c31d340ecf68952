/*
 * Moves a scroll bar in steps of one card by running a single routine that eases its value to a
 * target. OnEnable finds the bar and content and puts off the measuring of a step; a glide made
 * for a focused button ends by asking that button to check its visibility again.
 */
#include "ui/dialogs/bus/gliding_scroll.h"

#include "engine/assets/describe.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "ui/dialogs/bus/button_action.h"

REGISTER_CLASS(GlidingScroll, Component);

void GlidingScroll::Describe(ClassInfo<GlidingScroll>& info) {
  info.Field("step", &GlidingScroll::step);
  info.Operation("Increment", &GlidingScroll::Increment).Operation("Decrement", &GlidingScroll::Decrement);
}

void GlidingScroll::OnEnable() {
  const Ref<ScrollView> view = Get<ScrollView>();
  scrollBar = axis == Axis::Horizontal ? view->horizontalBar : view->verticalBar;
  contentCoins = view->content;
  stepMeasured = false;
  CallAfter("CalculateStepForScroll", measureDelay, &GlidingScroll::CalculateStepForScroll);
}

void GlidingScroll::CalculateStepForScroll() {
  const float length = axis == Axis::Horizontal ? contentCoins->Size().x : contentCoins->Size().y;
  // Content without a length leaves step as it was and stepMeasured false. Otherwise a pitch of
  // 410 in a length of 4100 gives a step of 0.1.
  if (length <= 0) return;
  step = cardPitch / length;
  stepMeasured = true;
}

void GlidingScroll::MoveWhenCardNotVisible(bool forward, Ref<ButtonAction> button) {
  lastSelectedButton = button;
  moveForSelection = true;
  // A column's bar is 1 at the top.
  forward == (axis == Axis::Horizontal) ? IncrementForSelection() : DecrementForSelection();
}

void GlidingScroll::GlideBy(int cards, float seconds) {
  // A press while the list still glides goes on from where that glide was heading, so that quick presses add up to
  // whole cards instead of starting from somewhere between two.
  const float from = Landing(IsGliding() ? glideTarget : scrollBar->Value());
  // With a step of 0.1 and the plain Landing, a press during a glide to 0.3 aims for 0.4, wherever
  // the bar is by then.
  GlideTo(Clamp01(from + static_cast<float>(cards) * step), seconds);
}

void GlidingScroll::GlideTo(float target, float seconds) {
  glide.Stop();
  glideTarget = target;
  glide = Run(LerpScroll(target, seconds));
}

Routine GlidingScroll::LerpScroll(float endValue, float time) {
  for (float elapsed = 0; elapsed < time; elapsed += Clock::Delta()) {
    // The start is the bar's present value, not the first one, so the share grows on a shrinking
    // distance. The loop stops short of the full share, which is why the end value is set outright
    // afterwards.
    scrollBar->SetValue(Lerp(scrollBar->Value(), endValue, elapsed / time));
    co_await EndOfFrame();
  }
  scrollBar->SetValue(endValue);
  // The flag is cleared before the call, because the button may ask for another step and so set it
  // again.
  if (std::exchange(moveForSelection, false) && lastSelectedButton) lastSelectedButton->CheckVisibilityAgain();
}

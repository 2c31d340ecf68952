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
  CallAfter("CalculateStepForScroll", measureDelay, &GlidingScroll::CalculateStepForScroll);
}

void GlidingScroll::CalculateStepForScroll() {
  const float length = axis == Axis::Horizontal ? contentCoins->Size().x : contentCoins->Size().y;
  if (length > 0) step = cardPitch / length;
}

void GlidingScroll::MoveWhenCardNotVisible(bool forward, Ref<ButtonAction> button) {
  lastSelectedButton = button;
  moveForSelection = true;
  // A column's bar is 1 at the top.
  forward == (axis == Axis::Horizontal) ? IncrementForSelection() : DecrementForSelection();
}

void GlidingScroll::GlideBy(int cards, float seconds) {
  Run(LerpScroll(Clamp01(scrollBar->Value() + static_cast<float>(cards) * step), seconds));
}

Routine GlidingScroll::LerpScroll(float endValue, float time) {
  for (float elapsed = 0; elapsed < time; elapsed += Clock::Delta()) {
    scrollBar->SetValue(Lerp(scrollBar->Value(), endValue, elapsed / time));
    co_await EndOfFrame();
  }
  if (std::exchange(moveForSelection, false) && lastSelectedButton) lastSelectedButton->CheckVisibilityAgain();
}

/*
 * Turns presses, drags and arrow keys into a value between two limits, and shows it as a fill and
 * as the anchors of the handle. Input that changes the value goes through SetValue, which calls
 * ShowValue and then raises the event; OnEnable and SetShareInView call ShowValue directly and so
 * stay silent. Places on the track are shares of its length, and the handle's lower end has only 1
 * - span of it to travel.
 */
#include "engine/widgets/controls/slider.h"

#include "engine/assets/describe.h"
#include "engine/widgets/image.h"

namespace {

constexpr float kKeyStep = 0.1f;
constexpr float kShortestHandle = 0.08f;

}  // namespace

REGISTER_CLASS(Slider, Control);
REGISTER_CLASS(ScrollBar, Slider);

void Slider::Describe(ClassInfo<Slider>& info) {
  info.Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("vertical", &Slider::vertical)
      .Field("handle", &Slider::handle)
      .Field("fill", &Slider::fill)
      .Operation("SetValue", &Slider::SetValue);
}

void Slider::Validate() {
  Control::Validate();
  if (minValue >= maxValue) throw ContentError("minValue must be below maxValue");
}

void Slider::OnEnable() {
  Control::OnEnable();
  ShowValue(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  ShowValue(newValue);
  // Compared after clamping, so a push past a limit already reached raises nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Slider::ShowValue(float newValue) {
  // NaN keeps the old value, but the fill and the handle are still refreshed.
  if (!std::isnan(newValue)) value = Clamp(newValue, minValue, maxValue);
  if (fill) fill->fillAmount = Share();
  if (!handle) return;
  Anchor anchors = handle->Anchors();
  // With a span of 0.2 and a share of 0.5, the handle runs from 0.4 to 0.6.
  anchors.min[vertical] = Share() * (1 - span);
  anchors.max[vertical] = anchors.min[vertical] + span;
  handle->SetAnchors(anchors);
}

float Slider::TrackShareAt(Vec3 worldPoint) const {
  const Rect track = handle ? handle->ParentRect() : Frame().LocalRect();
  const Vec2 point = (handle ? *handle->object->Parent() : *object).ToLocal(worldPoint);
  return ((point - track.Min()) / glm::max(track.Size(), Vec2(1e-3f)))[vertical];
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  const bool onHandle = handle && handle->Contains(event.world);
  // Held where it was caught, the handle does not jump. A press beside it takes the middle as the
  // grip, and the OnDrag below centres the handle there at once.
  grip = onHandle ? TrackShareAt(event.world) - Share() * (1 - span) : span / 2;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // At a span of 1 the handle has no room to move and the division would be by zero. With limits 0
  // and 10, span 0.2, grip 0.1 and the pointer at 0.5, the value is 0.4 / 0.8 of the way, so 5.
  if (IsInteractable() && span < 1) SetValue(Lerp(minValue, maxValue, (TrackShareAt(event.world) - grip) / (1 - span)));
}

bool Slider::TakeArrow(Vec2 direction) {
  if (direction[vertical] == 0 || !IsInteractable()) return false;
  SetValue(value + direction[vertical] * kKeyStep * (maxValue - minValue));
  return true;
}

void ScrollBar::SetShareInView(float share) {
  span = Clamp(share, kShortestHandle, 1);
  ShowValue(Value());
}

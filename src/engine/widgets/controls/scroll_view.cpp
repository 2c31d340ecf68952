/*
 * Moves `content` by setting its object's local position, within the travel that Measure works out
 * from the two rectangles. A drag sets the place directly and builds up a speed, which Glide uses
 * up once the drag has ended. OnLateFrame compares the outcome with what it last saw, and after a
 * move or a resize it clamps the place, updates the bars and raises the event.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/widgets.h"

namespace {

/// The share of its speed that a glide keeps from step to step.
constexpr float kGlideKept = 0.95f;
constexpr float kSlowestGlide = 10;
/// How much the last step counts in the speed of a drag.
constexpr float kSpeedBlend = 0.3f;

}  // namespace

REGISTER_CLASS(ScrollView, Widget);

void ScrollView::Describe(ClassInfo<ScrollView>& info) {
  info.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("horizontalBar", &ScrollView::horizontalBar)
      .Field("verticalBar", &ScrollView::verticalBar)
      .Field("wheelStep", &ScrollView::wheelStep)
      .Field("onValueChanged", &ScrollView::onValueChanged);
}

void ScrollView::Validate() {
  Widget::Validate();
  if (!content || content->object == object || !content->object->IsBelow(*object)) {
    throw ContentError("\"content\" must name a Box below the scroll view");
  }
  if (verticalBar) verticalBar->vertical = true;
}

void ScrollView::OnCreate() {
  if (horizontalBar) horizontalBar->onValueChanged.Add(this, &ScrollView::SetHorizontalPosition);
  if (verticalBar) verticalBar->onValueChanged.Add(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
  grab.reset();
  StopMovement();
}

ScrollView::Travel ScrollView::Measure() const {
  const Rect window = content->ParentRect(), rect = content->LocalRect();
  const Vec2 scale = content->object->LocalScale();
  // A window from y -200 to 200 and content 1000 high that hangs from its pivot (-1000 to 0) at
  // scale 1 give 800 at least, 200 at greatest and 0.4 in view: the object stands at 200 to show
  // the top and at 800 to show the bottom.
  Travel travel{window.Min() - rect.Min() * scale, window.Max() - rect.Max() * scale,
                window.Size() / glm::max(rect.Size() * scale, Vec2(1))};
  // For content smaller than the window the two limits cross over. Here both become one value,
  // which pins it to the left for x and to the top for y.
  travel.atGreatest.x = std::min(travel.atGreatest.x, travel.atLeast.x);
  travel.atLeast.y = std::max(travel.atLeast.y, travel.atGreatest.y);
  return travel;
}

Vec2 ScrollView::Position() const {
  const Travel travel = Measure();
  Vec2 share(0, 1);
  for (const int axis : {0, 1}) {
    if (travel.shareInView[axis] < 1)
      share[axis] = InverseLerp(travel.atLeast[axis], travel.atGreatest[axis], Place()[axis]);
  }
  return share;
}

void ScrollView::SetPosition(int axis, float share) {
  Widgets::LayOut();
  const Travel travel = Measure();
  Vec3 place = content->object->LocalPosition();
  place[axis] = Lerp(travel.atLeast[axis], travel.atGreatest[axis], share);
  content->object->SetLocalPosition(place);
  velocity[axis] = 0;
  ShowOnBars();
}

void ScrollView::MoveTo(Vec2 place) {
  const Travel travel = Measure();
  Vec3 allowed = content->object->LocalPosition();
  for (const int axis : {0, 1}) {
    if (axis == 0 ? horizontal : vertical)
      allowed[axis] = Clamp(place[axis], travel.atGreatest[axis], travel.atLeast[axis]);
    // A closed way, or an end that was reached, stops the glide on that axis.
    if (allowed[axis] != place[axis]) velocity[axis] = 0;
  }
  content->object->SetLocalPosition(allowed);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  grab = Place() - InWindow(event.world);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grab) return;
  const Vec2 before = Place();
  MoveTo(InWindow(event.world) + *grab);
  // Uses the way really moved, so pushing against an end builds no speed. Steps at 1000 units a
  // second raise it from 0 to 300, then to 510.
  velocity = Lerp(velocity, (Place() - before) / Clock::RealDelta(), kSpeedBlend);
}

void ScrollView::OnWheel(float notches) {
  StopMovement();
  // A positive notch lowers y, which brings the top of the content nearer.
  MoveTo(Place() + notches * wheelStep * (vertical ? Vec2(0, -1) : Vec2(1, 0)));
}

void ScrollView::Glide() {
  // From 500 units a second the glide stops in its 77th step, if nothing ends it sooner.
  velocity *= kGlideKept;
  // A finger put on a gliding list stops it.
  if (glm::length(velocity) < kSlowestGlide || Input::WentDown(MouseButton::Left)) return StopMovement();
  MoveTo(Place() + velocity * Clock::RealDelta());
}

void ScrollView::OnLateFrame() {
  Widgets::LayOut();
  if (!grab && velocity != Vec2(0)) Glide();
  const Vec2 contentSize = content->Size(), windowSize = content->ParentRect().Size();
  // `lastPlace` starts empty, so the first pass goes on to set the bars.
  if (lastPlace == Place() && lastContentSize == contentSize && lastWindowSize == windowSize) return;
  // An unchanged place may be out of bounds now that a size has changed.
  MoveTo(Place());
  lastPlace = Place();
  lastContentSize = contentSize;
  lastWindowSize = windowSize;
  ShowOnBars();
  onValueChanged.Raise();
}

void ScrollView::ShowOnBars() const {
  for (const int axis : {0, 1}) {
    const Ref<ScrollBar> bar = axis == 0 ? horizontalBar : verticalBar;
    if (!bar) continue;
    bar->SetShareInView(Measure().shareInView[axis]);
    bar->ShowValue(Position()[axis]);
  }
}

/*
 * Finds the front widget under the pointer and tells the listeners there of hovers, presses,
 * clicks, drags and the wheel. The hovered chain and the current press live in `state` between
 * steps. Dispatch moves a held press along first, then updates the hover, begins a press, ends one
 * and passes on the wheel. A drag is followed on the canvas where it began, while hovers and
 * releases go by whatever is in front now.
 */
#include "engine/widgets/controls/widget_pointer.h"

#include <utility>

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/focus.h"
#include "engine/widgets/controls/listeners.h"
#include "engine/widgets/controls/raycaster.h"
#include "engine/widgets/widgets.h"

namespace {

/// How far a press must move to become a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;
/// Widgets may come and go under a resting pointer, so it is looked at now and then all the same.
constexpr int kRestingSteps = 20;

// HoldPress reads a zero `event.world` as having no place on the canvas.
struct Hit {
  Ref<SceneObject> object;
  Ref<Canvas> canvas;
  PointerEvent event;
};

// `pressed` and `dragged` may differ, as with a button inside a list that scrolls.
struct Press {
  Hit start;
  Vec2 screenPoint{0};
  Ref<SceneObject> pressed, dragged;
  bool dragging = false;
};

struct State {
  std::vector<Ref<SceneObject>> hovered;
  std::optional<Press> press;
  /// A raycaster that maps the pointer in its frame callback learns of a move one step late.
  bool movedLastStep = false;
};
Static<State> state;

Hit HitOn(Ref<Canvas> canvas, Vec2 screenPoint) {
  Hit hit{{}, canvas, {screenPoint, Vec3(0)}};
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) return hit;
  std::vector<Ref<SceneObject>> hits;
  // A raycaster found here decides alone, and one that is not live lets nothing be hit. Without
  // one, a canvas whose camera has a `targetSize` is not searched.
  if (const Ref<Raycaster> raycaster = canvas->object->GetAbove<Raycaster>()) {
    if (raycaster->IsLive()) Faults::Guard(raycaster.Pointer(), [&] { raycaster->Raycast(hit.event, hits); });
  } else if (!camera->targetSize) {
    Raycaster::Search(*canvas, hit.event, hits);
  }
  if (!hits.empty()) hit.object = hits.front();
  return hit;
}

Hit FrontHit(Vec2 screenPoint) {
  // Boxes must stand where they belong before they are tested against the point.
  Widgets::LayOut();
  for (const Ref<Canvas> canvas : Raycaster::CanvasesFromFront()) {
    if (Hit hit = HitOn(canvas, screenPoint); hit.object) return hit;
  }
  return {{}, {}, {screenPoint, Vec3(0)}};
}

void Hover(Ref<SceneObject> object, const PointerEvent& event) {
  std::vector<Ref<SceneObject>> now;
  // The parents count as hovered too. Moving from one button to another in the same panel tells
  // the first of an exit and the second of an enter, and the panel hears nothing.
  for (; object; object = object->Parent()) now.push_back(object);
  const auto before = std::exchange(state.hovered, now);
  for (const Ref<SceneObject> left : before) {
    if (std::ranges::count(now, left) == 0) TellListeners(left, &PointerListener::OnPointerExit, event);
  }
  for (const Ref<SceneObject> entered : now) {
    if (std::ranges::count(before, entered) == 0) TellListeners(entered, &PointerListener::OnPointerEnter, event);
  }
}

void BeginPress(const Hit& hit, Vec2 screenPoint) {
  const Ref<SceneObject> pressed = NearestWith<PointerListener>(hit.object);
  state.press = Press{hit, screenPoint, pressed, NearestWith<DragListener>(hit.object)};
  const Ref<Control> control = pressed ? pressed->Get<Control>() : nullptr;
  // A press on anything but an interactable control selects null.
  Focus::Select(control && control->IsInteractable() ? pressed : nullptr);
  TellListeners(pressed, &PointerListener::OnPointerDown, hit.event);
}

void HoldPress(Press& press, Vec2 screenPoint) {
  if (!press.dragged) return;
  if (!press.dragging) {
    // On a screen 1000 high the pointer must be 14 away from where it went down. Once begun, the
    // drag goes on even if the pointer comes back.
    if (Distance2D(screenPoint, press.screenPoint) < kDragThreshold * Screen::Height()) return;
    press.dragging = true;
    if (!(press.pressed == press.dragged)) TellListeners(press.pressed, &PointerListener::OnPointerDraggedAway);
    // The drag begins with the event of the press, not with the place where the threshold was
    // passed.
    TellListeners(press.dragged, &DragListener::OnDragBegin, press.start.event);
  }
  // The pointer may have left the mesh that the canvas is seen on, and then has no place on it.
  const Hit hit = HitOn(press.start.canvas, screenPoint);
  if (hit.event.world != Vec3(0)) TellListeners(press.dragged, &DragListener::OnDrag, hit.event);
}

void EndPress(const Press& press, const Hit& hit) {
  const bool cancelled = std::ranges::count(Input::Touches(), Touch::Phase::Cancelled, &Touch::phase) > 0;
  // A click needs a release over the same listener, with no drag and no cancelled touch.
  // OnPointerUp comes in any case, and before the click.
  const bool clicked = !press.dragging && !cancelled && NearestWith<PointerListener>(hit.object) == press.pressed;
  TellListeners(press.pressed, &PointerListener::OnPointerUp, hit.event);
  if (clicked) TellListeners(press.pressed, &PointerListener::OnPointerClick, hit.event);
  if (press.dragging) TellListeners(press.dragged, &DragListener::OnDragEnd);
}

bool IsWorthLooking() {
  const bool moved = Input::PointerMotion() != Vec2(0);
  // Done before the return, whose short circuit could otherwise skip it. It makes the step after
  // the last move count as well.
  const bool settling = std::exchange(state.movedLastStep, moved);
  return moved || settling || Input::WentDown(MouseButton::Left) || Input::WentUp(MouseButton::Left) ||
         Input::Wheel() != 0 || Clock::Frame() % kRestingSteps == 0;
}

}  // namespace

Ref<SceneObject> WidgetPointer::HitAt(Vec2 screenPoint) { return FrontHit(screenPoint).object; }

void WidgetPointer::Dispatch() {
  const Vec2 screenPoint = Input::Pointer();
  // Comes before the early return, so a running drag is updated even while the pointer rests.
  if (state.press) HoldPress(*state.press, screenPoint);
  // With no canvas left, a press must still get through to be ended.
  if (!IsWorthLooking() || (LiveEntry<Canvas>::All().empty() && !state.press)) return;

  const Hit hit = FrontHit(screenPoint);
  // A lifted finger points at nothing, so on a touch screen the hover ends with the touch.
  const bool fingerLifted = Input::HasTouchScreen() && !Input::IsHeld(MouseButton::Left);
  Hover(fingerLifted ? nullptr : hit.object, hit.event);
  if (Input::WentDown(MouseButton::Left)) BeginPress(hit, screenPoint);
  // Asks whether the button is held, not whether it went up, so a press that goes down and up
  // within one step ends here too. It is taken out of `state` before any listener hears of it.
  if (state.press && !Input::IsHeld(MouseButton::Left)) EndPress(*std::exchange(state.press, std::nullopt), hit);
  if (Input::Wheel() != 0) TellListeners(NearestWith<DragListener>(hit.object), &DragListener::OnWheel, Input::Wheel());
}

/*
 * Keeps the object that has the focus and acts on the keys pressed in a step: submit goes to the
 * listeners on that object, and an arrow goes first to its control and, if that has no use for it,
 * moves the focus. The next control is picked among the live ones by direction and distance. It
 * must be interactable and not covered, which is tested with the canvases' own hit search.
 */
#include "engine/widgets/controls/focus.h"

#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/listeners.h"
#include "engine/widgets/controls/raycaster.h"
#include "engine/widgets/mask.h"

namespace {

Static<Ref<SceneObject>> selected;
Static<bool> byKeys;

// Opposite keys pressed in the same step cancel out.
Vec2 ArrowPressed() {
  return {Input::WentDown(Key::Right) - Input::WentDown(Key::Left),
          Input::WentDown(Key::Up) - Input::WentDown(Key::Down)};
}

Ref<Camera> CameraOf(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetAbove<Canvas>();
  return canvas ? canvas->ViewCamera() : nullptr;
}

/// Keys must not reach what a dialog hides from the pointer. What is scrolled away counts as covered if its window is.
bool IsCovered(const Control& control) {
  const Ref<Camera> camera = CameraOf(*control.object);
  if (!camera) return true;
  const Widget* part = &control;
  const Ref<Mask> mask = control.object->GetAbove<Mask>();
  if (mask && !mask->Frame().WorldRect().Contains(control.Frame().WorldRect().Centre())) part = mask.Pointer();
  const Vec2 viewportPoint = camera->WorldToViewport({part->Frame().WorldRect().Centre(), 0});
  for (const Ref<Canvas> canvas : Raycaster::CanvasesFromFront()) {
    const Ref<Camera> other = canvas->ViewCamera();
    if (other->targetSize && !(other == camera)) continue;
    const auto hits = canvas->HitsAt(other->ViewportToWorld({viewportPoint, 0}));
    // The frontmost hit decides. One above or below the part in the tree, such as a label on a
    // button, does not cover it.
    if (!hits.empty()) return !hits.front()->IsBelow(*part->object) && !part->object->IsBelow(*hits.front());
  }
  return false;
}

/// Nearer is better, and so is straighter.
Ref<Control> Neighbour(const Control& from, Vec2 direction) {
  const Vec2 origin = from.Frame().WorldRect().Centre();
  Ref<Control> best;
  float bestScore = 0;
  for (const auto& [serial, control] : LiveEntry<Control>::All()) {
    const Vec2 way = control->Frame().WorldRect().Centre() - origin;
    // Leaves out `from` itself too, whose distance of 0 could not be normalized.
    if (way == Vec2(0) || !control->navigable || !(CameraOf(*control->object) == CameraOf(*from.object))) continue;
    constexpr float kLeastStraightness = 0.1f;
    const float straightness = glm::dot(glm::normalize(way), direction);
    // A control 100 units straight ahead scores 1 / 100; one 80 units away at 60 degrees scores
    // 0.5 / 80 and loses.
    const float score = straightness / glm::length(way);
    if (straightness < kLeastStraightness || score <= bestScore || !control->IsInteractable() || IsCovered(*control))
      continue;
    best = control;
    bestScore = score;
  }
  return best;
}

}  // namespace

Ref<SceneObject> Focus::Selected() { return selected && selected->IsActive() ? Ref<SceneObject>(selected) : nullptr; }

void Focus::Select(Ref<SceneObject> object) {
  const Ref<SceneObject> before = selected;
  if (before == object) return;
  selected = object;
  TellListeners(before, &FocusListener::OnDeselect);
  // A listener told of the loss may have moved the focus on; then this object did not get it.
  if (object == Selected()) TellListeners(object, &FocusListener::OnSelect);
}

bool Focus::IsByKeys() { return byKeys; }

void Focus::Dispatch() {
  if (Input::PointerMotion() != Vec2(0) || Input::WentDown(MouseButton::Left)) byKeys = false;
  if (selected && !selected->IsActive()) Select(nullptr);
  const Vec2 arrow = ArrowPressed();
  if (!selected || (arrow == Vec2(0) && !Input::WentDown(Key::Submit))) return;
  const Ref<Control> control = selected->Get<Control>();
  if (!control) return;
  byKeys = true;
  if (arrow == Vec2(0)) {
    if (!IsCovered(*control)) TellListeners(Selected(), &FocusListener::OnSubmit);
  } else if (!control->TakeArrow(arrow)) {
    if (const Ref<Control> next = Neighbour(*control, arrow)) next->Select();
  }
}

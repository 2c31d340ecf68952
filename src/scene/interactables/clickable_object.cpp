/*
 * Decides during a press whether it is still a tap or has become a pan, and reports the tap
 * through the shared event hub when it ends. The press notes its place and time, each drag
 * compares against them, and the release stops a pan that was started. Derived classes replace
 * `InteractableClicked` to change what a tap does.
 */
#include "scene/interactables/clickable_object.h"

#include "engine/assets/describe.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/dragging/drop_spot_object.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/inventory/asset_bar.h"
#include "scene/tasks/single_level_controller.h"

namespace {

/// A press becomes a pan beyond this many squared pixels, or this many seconds.
constexpr float minMagnitude = 2000;
constexpr double minSecounds = 0.8;

}  // namespace

REGISTER_CLASS(ClickableObject, InteractableObject);
REGISTER_CLASS(ClickEventObject, ClickableObject);
REGISTER_CLASS(SelectableObject, ClickableObject);

void ClickableObject::MouseDown(Vec3 mousePosition) {
  InteractableObject::MouseDown(mousePosition);
  positionOfMouseDown = mousePosition;
  timeOfMouseDown = Clock::Real();
  clickIsValid = true;
}

void ClickableObject::MouseDrag(Vec3 mousePosition) {
  InteractableObject::MouseDrag(mousePosition);
  // Once false it stays false until the next press, so moving back to the start does not end the
  // pan. A move of 40 pixels gives 1600 and is still a tap; 45 gives 2025 and pans.
  clickIsValid = clickIsValid && SquaredLength(mousePosition - positionOfMouseDown) <= minMagnitude &&
                 Clock::Real() - timeOfMouseDown <= minSecounds;
  if (clickIsValid) return;
  ActLikePan();
  panStarted = true;
}

void ClickableObject::MouseUp(Vec3 mousePosition, bool isClick) {
  if (std::exchange(panStarted, false)) CameraMoveController::instance->StopMove();
  // The manager's verdict decides here; `clickIsValid` only separates tap from pan while the
  // pointer is held.
  if (!isClick) return Log::Info("Invalid click");
  InteractableClicked(mousePosition);
}

void ClickableObject::InteractableClicked(Vec3 /*mousePos*/) {
  if (!CheckDropClickConflict()) InteractableObjectEvents::instance->interactableClicked.Raise(this);
}

void ClickableObject::ActLikePan() { InputManager::instance->MoveWithInput(); }

bool ClickableObject::CheckDropClickConflict() {
  const auto spot = Get<DropSpotObject>();
  if (!spot) return false;
  // The mark is used up by the tap that finds it, so the next tap is judged afresh.
  if (std::exchange(spot->dropspotAndClickableConflict, false)) return true;
  const auto item = AssetBar::instance->SelectedInteractable();
  // With an item selected in the bar that fits this spot, the tap is a drop and not a click.
  return item && SingleLevelController::instance->IsDropGood(item, spot);
}

void ClickEventObject::Describe(ClassInfo<ClickEventObject>& info) {
  info.Operation("ForceClick", &ClickEventObject::ForceClick);
}

void SelectableObject::Describe(ClassInfo<SelectableObject>& info) {
  info.Field("selected", &SelectableObject::selected);
}

void SelectableObject::InteractableClicked(Vec3 /*mousePos*/) {
  // Flipped before the event goes out, so listeners read the new state. The base version is not
  // called, so the drop check does not apply.
  selected = !selected;
  const InteractableObjectEvents& hub = *InteractableObjectEvents::instance;
  (selected ? hub.interactableSelected : hub.interactableDeselected).Raise(this);
}

/*
 * Spreads one pointer press over its targets. `Pressed` picks the collection under the pointer,
 * and `Holding` and `Relesed` address that same collection, each after the mini-games have heard
 * the event. A handler may block input in the middle of a round; that switches off the
 * controller's object, which re-enters `Relesed` before the handler returns, so the loops and the
 * order of assignments here allow for it. Zoom, pan and the back key are passed on to the camera
 * and zone controllers. A timed block is a switched-off controller plus one scheduled
 * `EnableInputs`.
 */
#include "scene/input/input_manager.h"

#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "level/hints/hint_manager.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mini_game_input_controller.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/dragging/draggable_object.h"
#include "scene/input/mobile_controller.h"
#include "scene/input/pc_controller.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/surroundings.h"

namespace {

/// The world x to which `blockMiniInputOnSide` holds a puzzle's finger.
constexpr float kBoardEdge = 6;
/// A shake is this many reversals, after a first one, within this time.
constexpr size_t kShakeReversals = 5;
constexpr double kShakeSeconds = 0.7;

Vec3 WorldPoint(Vec3 position) { return Camera::Main()->ScreenToWorld(position); }

bool BackKeyClosesZone() { return IsAnyZoneOpen() && IsOnlyGameplayShown(); }

}  // namespace

REGISTER_CLASS(InputManager, Component);

void InputManager::Describe(ClassInfo<InputManager>& info) {
  info.Field("staticCamera", &InputManager::staticCamera)
      .Field("UI_blocker", &InputManager::UI_blocker)
      .Field("levelZ", &InputManager::levelZ)
      .Field("clickAllowedTime", &InputManager::clickAllowedTime)
      .Field("clickDelta", &InputManager::clickDelta)
      .Field("blockMiniInputOnSide", &InputManager::blockMiniInputOnSide)
      .Field("systemBackButton", &InputManager::systemBackButton)
      .Field("systemBackDownButton", &InputManager::systemBackDownButton);
  // `DisableInputsForAnimationTime` is registered in two forms: the clip alone, taken at speed 1,
  // or the clip with a speed.
  info.Operation("EnableInputs", &InputManager::EnableInputs)
      .Operation("DisableInputs", &InputManager::DisableInputs)
      .Operation("DisableInputsForDuration", &InputManager::DisableInputsForDuration)
      .Operation("ForceDisableInputsForDuration", &InputManager::ForceDisableInputsForDuration)
      .Operation("DisableInputsForAnimationTime", &InputManager::BlockForClip)
      .Operation("DisableInputsForAnimationTime", &InputManager::DisableInputsForAnimationTime)
      .Operation("ForceRelease", &InputManager::ForceRelease)
      .Operation("SystemBackButton", &InputManager::SystemBackButton);
}

void InputManager::OnCreate() {
  instance = this;
  // The reader gets an object of its own, so that `DisableInputs` can switch it off while this
  // component stays on to run the delayed `EnableInputs`.
  if (Input::HasTouchScreen()) {
    controller = SceneObject::Create("MobileController", object)->Add<MobileController>();
  } else {
    controller = SceneObject::Create("PcController", object)->Add<PcController>();
  }
}

// By index over the live list: a puzzle that a handler shows gets the same event.
template <class Call>
void InputManager::TellMiniGames(Call call) {
  for (size_t i = 0; i < miniGameInputControllers.size(); ++i) call(*miniGameInputControllers[i]);
}

// A handler that blocks input ends the press, and with it this round.
template <class Call>
void InputManager::TellInteractables(Call call) {
  if (!activeInteractableCollection) return;
  // A copy, because a handler may change the collection's list while the loop runs. Each entry is
  // checked again just before its turn, since an earlier one may have destroyed or deactivated it.
  const auto interactables = activeInteractableCollection->interactables;
  for (const Ref<InteractableObject> interactable : interactables) {
    if (activeInteractableCollection && interactable && interactable->isActive) call(*interactable);
  }
}

void InputManager::Pressed(Vec3 position) {
  isPressed = true;
  if (HintManager::instance) HintManager::instance->StopAndHoldHint(HintManager::HintBlockReason::MouseDown);
  pressedWorldPosition = WorldPoint(position);
  pressedTime = Clock::Real();
  pressedObject = RaycastCollider2d(position);
  // Cleared until the mini-games have been told: if one of them ends the press, the nested
  // `Relesed` finds no object from an earlier press to address.
  activeInteractableCollection = nullptr;
  TellMiniGames([&](MiniGameInputController& game) { game.Pressed(position, pressedObject); });
  // A mini-game that blocked input has already run `Relesed` inside the loop above. Going on would
  // give the object a press that no release follows.
  if (!isPressed) return;

  // Cast anew instead of reusing `pressedObject`, as a mini-game may just have changed what lies
  // under the pointer.
  activeInteractableCollection = RaycastInteractable(position);
  TellInteractables([&](InteractableObject& interactable) {
    Log::Info("Input : Pressed - {}", interactable.GetInteractableName());
    interactable.MouseDown(position);
  });
}

void InputManager::Holding(Vec3 position) {
  const Vec3 onBoard = MiniGamePosition(position);
  TellMiniGames([&](MiniGameInputController& game) { game.Holding(onBoard); });
  TellInteractables([&](InteractableObject& interactable) { interactable.MouseDrag(position); });
  // Empty when a handler above has ended the press. A shake counts only while something is held.
  if (activeInteractableCollection) WatchForShake();
}

void InputManager::Relesed(Vec3 position) {
  const Vec3 onBoard = MiniGamePosition(position);
  // Cleared before the handlers run, so that one of them can call `SystemBackButton` without being
  // turned away.
  isPressed = false;
  if (HintManager::instance) HintManager::instance->RemoveBlockReason(HintManager::HintBlockReason::MouseDown);
  const RayHit released = RaycastCollider2d(position);
  // Judged once, before anybody is told, so that mini-games and objects get the same answer
  // whatever a handler moves or destroys.
  const bool isClick = IsClick(position, released);
  TellMiniGames([&](MiniGameInputController& game) { game.Released(onBoard, isClick, released); });
  TellInteractables([&](InteractableObject& interactable) {
    Log::Info("Input : Relesed - {}", interactable.GetInteractableName());
    interactable.MouseUp(position, isClick);
  });
  activeInteractableCollection = nullptr;
}

// The pointer must have hit something at both ends of the press or at neither; it need not be the
// same thing. Travel is compared squared: with a `clickDelta` of 0.2, a move of 0.4 world units
// gives 0.16 and still clicks, while 0.5 gives 0.25 and does not.
bool InputManager::IsClick(Vec3 position, const RayHit& released) const {
  // What was pressed counts as hit even if it has been destroyed since.
  const bool pressHit = pressedObject.collider.Identity() != EntityId{};
  return pressHit == static_cast<bool>(released) && Clock::Real() - pressedTime + kTimeSlack < clickAllowedTime &&
         SquaredLength(WorldPoint(position) - pressedWorldPosition) < clickDelta;
}

// Only the screen x is replaced; y and z stay the pointer's. A finger at world x -8 is held at -6,
// because `copysign` keeps the side. Drags and releases pass through here, but `Pressed` hands on
// the raw position.
Vec3 InputManager::MiniGamePosition(Vec3 position) const {
  if (!blockMiniInputOnSide) return position;
  const float x = WorldPoint(position).x;
  if (std::abs(x) <= kBoardEdge) return position;
  return WithX(position, Camera::Main()->WorldToScreen({std::copysign(kBoardEdge, x), 0, 0}).x);
}

void InputManager::WatchForShake() {
  const Vec2 axis = Input::PointerMotion();
  // Opposite signs give a negative product: 3 followed by -2 is a reversal. A call without motion
  // stores 0, so 3, 0, -2 is none.
  const bool reversed = axis.x * oldMouseAxis.x < 0;
  oldMouseAxis = axis;
  if (reversed) OneShake();
}

void InputManager::OneShake() {
  shakeTimes.push_back(Clock::Real());
  // The sixth time pushes out the first, and the span of the other five is measured. Reversals at
  // 0, 0.1 and so on to 0.5 leave 0.1 to 0.5, a span of 0.4 seconds, which is a shake. The times
  // are kept afterwards, so each further reversal at that rate reports again.
  if (shakeTimes.size() <= kShakeReversals) return;
  shakeTimes.pop_front();
  if (shakeTimes.back() - shakeTimes.front() < kShakeSeconds) InteractionController::instance->CameraShaked();
}

void InputManager::MiniGameSkipped(const std::string& miniGameId) {
  TellMiniGames([&](MiniGameInputController& game) { game.MiniGameSkipped(miniGameId); });
}

void InputManager::SystemBackDownButton() {
  // Both halves of the back key are ignored during a pointer press, so that no zone closes under a
  // held object.
  if (isPressed) return;
  backWentDownElsewhere = !BackKeyClosesZone();
  if (backWentDownElsewhere) systemBackDownButton.Raise();
}

void InputManager::SystemBackButton() {
  if (isPressed) return;
  // A press that began over a dialog is that dialog's: closing it must not close the zone under it too.
  if (std::exchange(backWentDownElsewhere, false) || !BackKeyClosesZone()) return systemBackButton.Raise();
  // A mini-game in the middle of an animation keeps its zone open. The key press is dropped, not
  // saved for later.
  if (const auto busy = BusyMiniGame()) return Log::Info("animationInProgress: {}", busy->object->name);
  // Content can call this operation while the reader is switched off, hence the check for a block.
  if (!isBlockerActive()) ZoomZoneController::instance->CloseLastZoomZone(true);
}

void InputManager::StartZooming(Vec3 worldPoint) {
  isZooming = true;
  CameraMoveController::instance->SetZoomDirection(worldPoint);
}

void InputManager::ZoomBy(float value) { CameraMoveController::instance->ChangeOrtographicSizeBy(value); }

void InputManager::ZoomEnded() {
  isZooming = false;
  CameraMoveController::instance->StopZoom();
}

bool InputManager::IsZoomEnabled() const { return CameraMoveController::instance->IsZoomEnabled(); }

void InputManager::MoveCameraBy(Vec3 movement) { CameraMoveController::instance->MoveBy(movement); }

// Measured through the moving camera, each pan step would shift the points that the next step is
// measured from. The z handed over is the depth from the camera: a `levelZ` of 0 and a camera at z
// -10 give 10.
Vec3 InputManager::PanPoint(Vec3 position) const {
  return staticCamera->ScreenToWorld(WithZ(position, levelZ - Camera::Main()->object->Position().z));
}

// The reader holds the last pan point, so the call goes there and comes back through `PanPoint`
// and `MoveCameraBy`.
void InputManager::MoveWithInput() { controller->PanMove(); }

void InputManager::ForceRelease() { controller->ForceRelease(); }

void InputManager::SetActiveInteractableCollection(Ref<InteractableCollection> collection) {
  activeInteractableCollection = collection;
}

Vec3 InputManager::GetMousePosition() const { return Input::Pointer(); }

RayHit InputManager::RaycastCollider2d(Vec3 position) const { return Physics::HitAt(WorldPoint(position)); }

Ref<InteractableCollection> InputManager::RaycastInteractable(Vec3 position) const {
  return RaycastCollider2d(position).Get<InteractableCollection>();
}

// Both readers ask this before they zoom, so the view keeps its size while an item is in the hand.
bool InputManager::isHoldingSomething() const {
  if (!activeInteractableCollection) return false;
  const auto held = activeInteractableCollection->object->GetExact<DraggableObject>();
  return held && held->isActive;
}

Ref<MiniGameInputController> InputManager::BusyMiniGame() const {
  for (const auto game : miniGameInputControllers) {
    if (game->isAnimationActive) return game;
  }
  return {};
}

void InputManager::EnableInputs() {
  Log::Info("EnableInputs");
  controller->object->SetActive(true);
  if (UI_blocker) UI_blocker->SetActive(false);
  isForced = false;
}

void InputManager::DisableInputs() {
  controller->object->SetActive(false);
  if (UI_blocker) UI_blocker->SetActive(true);
}

void InputManager::DisableInputsForDuration(float seconds) {
  Log::Info("DisableInputsForDuration");
  // During a forced block the request is dropped, not queued. `isForced` falls only in
  // `EnableInputs`.
  if (!isForced) BlockFor(seconds);
}

void InputManager::ForceDisableInputsForDuration(float seconds) {
  isForced = true;
  BlockFor(seconds);
}

void InputManager::DisableInputsForAnimationTime(const Value& clip, float speed) {
  // The speed divides the length: a clip of 3 seconds at speed 2 blocks for 1.5. Zero or less
  // would give no usable time.
  if (speed <= 0) throw std::invalid_argument("an animation's speed must be above 0");
  DisableInputsForDuration(AnimationClip(AnimationClip::Record(clip)).length / speed);
}

void InputManager::BlockFor(float seconds) {
  DisableInputs();
  // The pending `EnableInputs` of an earlier block would otherwise end this one early. A block of
  // 5 seconds followed one second later by one of 2 ends 3 seconds after the first began.
  CancelAllCalls();
  CallAfter("EnableInputs", seconds, &InputManager::EnableInputs);
}

// Reads the reader's own switch and not `UI_blocker`, which may be absent.
bool InputManager::isBlockerActive() const { return !controller->object->IsActiveSelf(); }

// InputManager: all pointer input of a level passes through here, to the mini-games and to what was touched.
#pragma once

#include <deque>

#include "engine/assets/actions.h"
#include "engine/core/component.h"
#include "engine/physics/physics.h"

class Camera;
class Controller;
class InteractableCollection;
class MiniGameInputController;
class Value;

/// Positions are screen pixels.
class InputManager : public Component {
 public:
  static void Describe(ClassInfo<InputManager>& info);
  void OnCreate() override;

  // From the input reader.
  void Pressed(Vec3 position);
  void Holding(Vec3 position);
  void Relesed(Vec3 position);
  void SystemBackDownButton();
  void SystemBackButton();
  void StartZooming(Vec3 worldPoint);
  void ZoomBy(float value);
  void ZoomEnded();
  bool IsZoomEnabled() const;
  void MoveCameraBy(Vec3 movement);
  /// Where a screen point lies on the level's plane for a view that never moves; pans are measured so.
  Vec3 PanPoint(Vec3 position) const;

  /// Pans the view by as much as the pointer has moved since the last call of this press.
  void MoveWithInput();
  /// Ends a running press as if the finger had lifted.
  void ForceRelease();
  /// Hands the rest of the running press to another object.
  void SetActiveInteractableCollection(Ref<InteractableCollection> collection);
  void MiniGameSkipped(const std::string& miniGameId);

  Vec3 GetMousePosition() const;
  RayHit RaycastCollider2d(Vec3 position) const;
  Ref<InteractableCollection> RaycastInteractable(Vec3 position) const;
  /// A plain `DraggableObject` is in the hand; the kinds derived from it do not count.
  bool isHoldingSomething() const;
  bool IsMiniGameAnimationInProgress() const { return static_cast<bool>(BusyMiniGame()); }

  /// Ends a forced block too.
  void EnableInputs();
  /// A running press is released inside this call.
  void DisableInputs();
  /// Replaces the running block, even a longer one, unless that was forced.
  void DisableInputsForDuration(float seconds);
  void ForceDisableInputsForDuration(float seconds);
  /// `clip` is an animation clip as content writes it, or the path of one.
  void DisableInputsForAnimationTime(const Value& clip, float speed);
  bool isBlockerActive() const;

  static inline Instance<InputManager> instance;
  static inline Static<bool> isZooming;

  /// In the order in which they were enabled; they enter and leave by themselves.
  std::vector<Ref<MiniGameInputController>> miniGameInputControllers;
  /// The back key going up, and going down, where it does not close a zoom zone.
  Actions systemBackButton, systemBackDownButton;
  /// A click is shorter than this many seconds, and its squared world travel is less than `clickDelta`.
  float clickAllowedTime = 0.25f;
  float clickDelta = 0.2f;
  bool isPressed = false;

 private:
  template <class Call>
  void TellMiniGames(Call call);
  template <class Call>
  void TellInteractables(Call call);
  Ref<MiniGameInputController> BusyMiniGame() const;
  Vec3 MiniGamePosition(Vec3 position) const;
  bool IsClick(Vec3 position, const RayHit& released) const;
  void WatchForShake();
  void OneShake();
  void BlockFor(float seconds);
  void BlockForClip(const Value& clip) { DisableInputsForAnimationTime(clip, 1); }

  Ref<Camera> staticCamera;
  Ref<SceneObject> UI_blocker;
  float levelZ = 0;
  bool blockMiniInputOnSide = false;

  Ref<Controller> controller;
  bool isForced = false;
  /// The back key went down where it was not the open zone's to close: over a dialog, or with no zone open.
  bool backWentDownElsewhere = false;
  Ref<InteractableCollection> activeInteractableCollection;
  double pressedTime = 0;
  Vec3 pressedWorldPosition{0};
  RayHit pressedObject;
  Vec2 oldMouseAxis{0};
  std::deque<double> shakeTimes;
};

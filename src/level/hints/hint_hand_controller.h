// HintHandController: the hand that acts out the next step. There are three: this object, for the scene, one over the
// inventory bar and one over the interface. The first child of each carries the animator with the gestures.
#pragma once

#include <array>
#include <optional>

#include "engine/animation/easing.h"
#include "engine/core/component.h"

class InteractableCollection;
class InventoryObjectCollection;
enum class ConditionEvent;
struct HandTap;

class HintHandController : public Component {
 public:
  enum class HandAnimationStates { Default, TapLoop, TapSingle, ZoomIn, Erase, ZoomOut, ZoomOutLoop, DragIn, DragOut };

  struct Target {
    Vec3 position{0};
    bool isAssetBar = false;
  };

  static void Describe(ClassInfo<HintHandController>& info);
  static inline Instance<HintHandController> instance;

  void Validate() override;
  void OnCreate() override;
  void OnStart() override;
  /// For each level, once its content is in.
  void Setup();
  /// No hint is shown from now until the next level.
  void LevelFinished() { disableHintCompletely = true; }

  /// False when there is no gesture for that event. A hand that is held back shows the hint once it is let go.
  bool ShowHint(ConditionEvent conditionEvent, const std::vector<std::string>& interactableNames);
  void ShowPointerClickOnPosition(Ref<SceneObject> posObject, bool loop, bool ui);
  /// Taps a world position. To be run on this component.
  Routine HandCollectedAnimation(Vec3 position);
  void StartKeypadHint(const std::string& interactableName);
  void RepeatHint();

  void StopHint();
  void StopAndHoldHint();
  void AllowHint();
  void HintFinished();
  void ResetHintRepeatCounter() { repeatHintCounter = 0; }

  /// The scene's, the bar's and the interface's.
  std::array<Ref<SceneObject>, 3> Hands() const { return {object, assetBarHand, uiHand}; }
  bool isHintActive() const { return hintActive; }
  /// A hint asked for while the hand was held back, still waiting to be looked up again.
  bool IsHintPostponed() const { return hintPostponed; }
  bool IsHintEnabled() const { return hintHandEnabled && !disableHintCompletely; }
  bool canShowHintOnIt(const std::string& interactableName) const;
  /// With `inventoryFirst`, an item's slot in the bar goes before a thing of the same name in the scene.
  std::optional<Target> FindInteractablePosition(const std::string& interactableName, bool inventoryFirst) const;
  /// Whether the camera may zoom in on it for a hint.
  bool isZoomable(const std::string& interactableName, bool isDrag) const;

  // What the hand can point at. Adding twice needs removing twice.
  void AddInteractableCollection(Ref<InteractableCollection> collection);
  void RemoveInteractableCollection(Ref<InteractableCollection> collection);
  void AddInventoryCollection(Ref<InventoryObjectCollection> collection);
  void RemoveInventoryCollection(Ref<InventoryObjectCollection> collection);

  std::vector<Ref<InteractableCollection>> interactableCollections;
  std::vector<Ref<InventoryObjectCollection>> inventoryCollections;

 private:
  void StartGesture(ConditionEvent conditionEvent, const std::string& name, const std::string& targetName);
  void Perform(Routine routine) { gesture = Run(std::move(routine)); }
  Routine TapOn(std::string name, HandTap tap);
  Routine DragOnto(std::string name, std::string targetName);
  Routine RubOn(std::string name, std::string targetName);
  Routine PointerClickOnPosition(Ref<SceneObject> posObject, bool loop, bool ui);
  Routine GlideTo(Vec3 end, Easing easing);
  Routine Hold(Ref<SceneObject> hand, HandAnimationStates state, float seconds);
  Routine RepeatAfter(float seconds);
  Routine StartStandardHintAfterEnable(ConditionEvent conditionEvent);

  void SetState(Ref<SceneObject> hand, HandAnimationStates state) const;
  /// Puts a hand on a target, facing the right way for where it is.
  void Place(Ref<SceneObject> hand, const Target& target) const;
  void Park(Ref<SceneObject> hand) const;
  void EndGesture(Ref<SceneObject> hand);
  /// Stops what shows and what waits to show, leaving a postponed payment to whatever shows next.
  void StopHands();
  /// What both kinds of stop share.
  void HideHands();

  Ref<SceneObject> assetBarHand, uiHand;
  std::string animatorParameter = "animIndex";
  /// Where hidden hands wait.
  Vec3 inactivePosition{1000, 1000, 0};

  bool hintActive = false;
  bool hintHandEnabled = true;
  bool disableHintCompletely = false;
  /// Gestures since a task collection was last finished.
  int repeatHintCounter = 0;
  RoutineHandle gesture, repeatTimer, deferredStart;
  bool hintPostponed = false;
};

/*
 * Shows hints by moving a hand over scene objects or inventory slots and playing a tap, drag or
 * rub chosen by the condition's event. ShowHint clears the previous hint, then starts a gesture
 * or, while hints are disabled, a routine that waits and goes back to HintManager. Gestures find
 * their places by name among the registered collections, step through timed animator states and
 * park the hand; if a name is not found, they ask HintManager to repeat the hint. The stop methods
 * differ in how much they end: the gesture alone, a held hint too, or its payment as well.
 */
#include "level/hints/hint_hand_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/easing.h"
#include "engine/assets/describe.h"
#include "level/hints/hint_manager.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/keypad.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/tasks/task_condition.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(HintHandController, Component);

/// How the hand taps a thing. All times are seconds.
struct HandTap {
  // Zero skips the wait altogether, so the lookup follows at once.
  float waitBefore;
  HintHandController::HandAnimationStates state;
  float seconds;
  /// Set where the bar's own hand taps an item in the bar.
  std::optional<float> secondsInBar;
};

namespace {

using enum HintHandController::HandAnimationStates;

/// Lets a dialog close and the camera set off before the hand appears.
constexpr float kPauseSeconds = 0.7f;
constexpr HandTap kClick{kPauseSeconds, TapLoop, 3, 3};
// Having no time for the bar, this tap is done by the scene hand even over an item there; the same
// goes for `kSelect`.
constexpr HandTap kCollect{kPauseSeconds, TapLoop, 3};
constexpr HandTap kSelect{0, TapSingle, 1};
constexpr HandTap kOpenZone{kPauseSeconds, TapSingle, 2, 1};
constexpr float kPointSeconds = 1;
constexpr float kBeforePositionTapSeconds = 0.2f;

constexpr float kBeforeDragSeconds = 1.2f;
constexpr float kGripSeconds = 0.66f;
constexpr float kGripForRubSeconds = 1;
constexpr float kGlideSeconds = 0.8f;
constexpr float kAfterGlideSeconds = 0.2f;
constexpr float kRubSeconds = 1.33f;

// Scheduling and cancelling go by this name, so both must use the same one.
constexpr const char* kRepeatCall = "RepeatHint";
constexpr float kTutorialRepeatSeconds = 3;
constexpr float kHeldPollSeconds = 0.1f;

// Null for a missing hand, a hand without children or a first child without an Animator; Validate
// turns each of these into an error.
Ref<Animator> AnimatorOf(Ref<SceneObject> hand) {
  return hand && hand->ChildCount() > 0 ? hand->Child(0)->Get<Animator>() : nullptr;
}

// A zoom spot can be asked for by its own name or by the zone it leads to.
bool AnswersTo(const InteractableCollection& collection, const std::string& name) {
  const Ref<ZoomZoneClickObject> spot = collection.Get<ZoomZoneClickObject>();
  return collection.interactableName == name || (spot && spot->zoomZoneId == name);
}

/// Parts of an item have no slot of their own.
bool IsSlotOf(Ref<InventoryObjectCollection> item, const std::string& name) {
  return item && !item->hasParent() && item->GetInteractableName() == name;
}

template <class T>
void RemoveOne(std::vector<Ref<T>>& list, Ref<T> entry) {
  // Erases the first match only, and an entry that is not in the list is ignored.
  if (const auto found = std::ranges::find(list, entry); found != list.end()) list.erase(found);
}

}  // namespace

void HintHandController::Describe(ClassInfo<HintHandController>& info) {
  info.Field("assetBarHand", &HintHandController::assetBarHand)
      .Field("uiHand", &HintHandController::uiHand)
      .Field("animatorParameter", &HintHandController::animatorParameter)
      .Field("inactivePosition", &HintHandController::inactivePosition);
  info.Operation("StopHint", &HintHandController::StopHint)
      .Operation("RepeatHint", &HintHandController::RepeatHint)
      .Operation("ShowPointerClickOnPosition", &HintHandController::ShowPointerClickOnPosition);
}

void HintHandController::Validate() {
  if (!std::ranges::all_of(Hands(), [](Ref<SceneObject> hand) { return !!AnimatorOf(hand); })) {
    throw ContentError("each of the three hint hands needs an Animator on its first child");
  }
}

void HintHandController::OnCreate() { instance = this; }

void HintHandController::OnStart() { HideHands(); }

void HintHandController::Setup() {
  disableHintCompletely = false;
  // Ending the routines does not clear `hintPostponed`, so StopHint can still call off a held
  // hint, and it parks hands that a gesture left standing.
  StopAllRoutines();
  StopHint();
}

// True means that the hint was started or held back, false that the event has no gesture. For a
// drag or rub the first name is the item and the second the target; a name that is not given
// becomes an empty string.
bool HintHandController::ShowHint(ConditionEvent conditionEvent, const std::vector<std::string>& interactableNames) {
  // A hint that replaces one held back shows what was asked for then, and settles its payment.
  StopHands();
  if (!IsHintEnabled()) {
    // Only the event is kept, not the names: after the wait HintManager looks for the next
    // condition afresh.
    deferredStart = Run(StartStandardHintAfterEnable(conditionEvent));
    hintPostponed = true;
    return true;
  }
  if (conditionEvent == ConditionEvent::Shaken || conditionEvent == ConditionEvent::IsInTime) return false;

  hintActive = true;
  const auto nameAt = [&](size_t place) { return place < interactableNames.size() ? interactableNames[place] : ""; };
  StartGesture(conditionEvent, nameAt(0), nameAt(1));
  ++repeatHintCounter;
  // Counts from here rather than from the end of the gesture.
  if (Constants::tutorialActive) repeatTimer = Run(RepeatAfter(kTutorialRepeatSeconds));
  return true;
}

void HintHandController::StartGesture(ConditionEvent conditionEvent, const std::string& name,
                                      const std::string& targetName) {
  switch (conditionEvent) {
    case ConditionEvent::Clicked:
      return Perform(TapOn(name, kClick));
    case ConditionEvent::Collected:
      return Perform(TapOn(name, kCollect));
    case ConditionEvent::Selected:
    case ConditionEvent::Deselected:
      return Perform(TapOn(name, kSelect));
    case ConditionEvent::OpenZoomZone:
      Log::Info("PointerZoomZoneOpen");
      return Perform(TapOn(name, kOpenZone));
    case ConditionEvent::DroppedOn:
      return Perform(DragOnto(name, targetName));
    case ConditionEvent::StayInTime:
    case ConditionEvent::StayOnMove:
      return Perform(RubOn(name, targetName));
    case ConditionEvent::CompleteMiniGame:
      // Puzzles show their own hints; with none open, nothing happens.
      if (MinigameController::instance && MinigameController::instance->currentMinigame) {
        MinigameController::instance->currentMinigame->ShowHint();
      }
      return;
    case ConditionEvent::CompleteKeypad:
      return StartKeypadHint(name);
    default:
      return Log::Error("There should not be a hint for skip");
  }
}

void HintHandController::StartKeypadHint(const std::string& interactableName) {
  // Does not stop at the first match, so each keypad under this name gets the call.
  for (const Ref<InteractableCollection> collection : interactableCollections) {
    if (!collection || collection->interactableName != interactableName) continue;
    if (const Ref<Keypad> keypad = collection->Get<Keypad>()) keypad->ShowHint();
  }
}

// Names are taken by value because the routine outlives the call that started it. The lookup comes
// after the wait, so the hand goes to where the thing is by then: a `kClick` appears after 0.7 s
// and holds for 3.
Routine HintHandController::TapOn(std::string name, HandTap tap) {
  if (tap.waitBefore > 0) co_await Seconds(tap.waitBefore);
  const std::optional<Target> target = FindInteractablePosition(name, true);
  if (!target) co_return co_await RepeatAfter(kPauseSeconds);

  const bool overBar = target->isAssetBar && tap.secondsInBar;
  const Ref<SceneObject> hand = overBar ? assetBarHand : object;
  Place(hand, *target);
  co_await Hold(hand, tap.state, overBar ? *tap.secondsInBar : tap.seconds);
  EndGesture(hand);
}

Routine HintHandController::DragOnto(std::string name, std::string targetName) {
  // Looks in the scene alone, so an inventory item of the same name is not taken for the target.
  const std::optional<Target> target = FindInteractablePosition(targetName, false);
  co_await Seconds(kBeforeDragSeconds);
  // The item's place is read only once the camera rests. Without any camera wait the whole drag
  // takes 1.2 + 0.66 + 0.8 + 0.2 + 0.66 = 3.52 s.
  co_await Until([] { return !CameraMoveController::instance->movingCamera; });
  const std::optional<Target> item = target ? FindInteractablePosition(name, true) : std::nullopt;
  if (!item) co_return co_await RepeatAfter(kPauseSeconds);

  Place(object, *item);
  co_await Hold(object, DragIn, kGripSeconds);
  co_await GlideTo(target->position, Easing::EaseInOutCubic);
  co_await Hold(object, DragOut, kGripSeconds);
  EndGesture(object);
}

Routine HintHandController::RubOn(std::string name, std::string targetName) {
  // Unlike in a drag, the target may be an item in the bar. The steps add up to 1.2 + 1 + 0.8 +
  // 0.2 + 1.33 + 0.66 = 5.19 s.
  const std::optional<Target> target = FindInteractablePosition(targetName, true);
  co_await Seconds(kBeforeDragSeconds);
  const std::optional<Target> item = target ? FindInteractablePosition(name, true) : std::nullopt;
  if (!item) co_return co_await RepeatAfter(kPauseSeconds);

  Place(object, *item);
  co_await Hold(object, DragIn, kGripForRubSeconds);
  co_await GlideTo(target->position, Easing::EaseInCubic);
  co_await Hold(object, Erase, kRubSeconds);
  co_await Hold(object, DragOut, kGripSeconds);
  EndGesture(object);
}

void HintHandController::ShowPointerClickOnPosition(Ref<SceneObject> posObject, bool loop, bool ui) {
  StopHint();
  Perform(PointerClickOnPosition(posObject, loop, ui));
}

// When looping, taps start 1 + 0.7 + 0.7 = 2.4 s apart. The cycle keeps running while hints are
// disabled but leaves the hand parked, so pointing resumes by itself.
Routine HintHandController::PointerClickOnPosition(Ref<SceneObject> posObject, bool loop, bool ui) {
  const Ref<SceneObject> hand = ui ? uiHand : object;
  while (posObject) {
    Log::Info("PointerClickOnPosition: {}", posObject->name);
    co_await Seconds(kPauseSeconds);
    // The object may have gone during the wait, so it is checked again before its position is
    // read.
    if (!posObject) break;
    if (IsHintEnabled()) {
      hand->SetPosition(posObject->Position());
      SetState(hand, TapSingle);
    }
    co_await Seconds(kPointSeconds);
    Park(hand);
    if (!loop) break;
    co_await Seconds(kPauseSeconds);
  }
  hintActive = false;
}

// Taps a bare position, so no lookup can fail; it borrows the state and time of `kCollect`.
Routine HintHandController::HandCollectedAnimation(Vec3 position) {
  co_await Seconds(kBeforePositionTapSeconds);
  object->SetPosition(position);
  co_await Hold(object, kCollect.state, kCollect.seconds);
  EndGesture(object);
}

// Moves the scene hand only, from wherever it stands, so it has to be placed first. The short rest
// at the end keeps the next state from starting the moment it arrives.
Routine HintHandController::GlideTo(Vec3 end, Easing easing) {
  const Vec3 start = object->Position();
  co_await Over(kGlideSeconds, [&](float t) { object->SetPosition(Lerp(start, end, Ease(easing, t))); });
  co_await Seconds(kAfterGlideSeconds);
}

// The state stays on after the time is up; the next step or Park has to change it.
Routine HintHandController::Hold(Ref<SceneObject> hand, HandAnimationStates state, float seconds) {
  SetState(hand, state);
  co_await Seconds(seconds);
}

Routine HintHandController::RepeatAfter(float seconds) {
  co_await Seconds(seconds);
  RepeatHint();
}

void HintHandController::RepeatHint() { HintManager::instance->RepeatHint(false); }

Routine HintHandController::StartStandardHintAfterEnable(ConditionEvent conditionEvent) {
  while (!IsHintEnabled()) co_await RealSeconds(kHeldPollSeconds);
  co_await EndOfFrame();
  // Cleared before HintManager is called, so that a StopHint arising from those calls does not
  // cancel the hint now being delivered.
  hintPostponed = false;
  if (conditionEvent == ConditionEvent::OpenZoomZone) {
    ZoomZoneController::instance->CheckCurrentZoomZone();
    // The way into the zone always shows.
    HintManager::instance->SettlePostponedHint(true);
  } else {
    HintManager::instance->FindNextConditionFromBlockedHint();
  }
}

void HintHandController::StopHint() {
  // Called off while a press held it back, it never showed, so it is not sold, nor does a walk into a zone that it
  // began go on for free.
  if (hintPostponed && HintManager::instance && HintManager::instance->CancelPostponedHint()) {
    ZoomZoneController::instance->EndWalk();
  }
  // Has to come after the check above, because it clears `hintPostponed`.
  StopHands();
}

// Drops a held hint without cancelling its payment, which lets ShowHint replace one hint with
// another.
void HintHandController::StopHands() {
  deferredStart.Stop();
  hintPostponed = false;
  hintActive = false;
  HideHands();
}

// Leaves `deferredStart` and `hintPostponed` alone, so a hint that is already waiting goes on
// waiting.
void HintHandController::StopAndHoldHint() {
  hintHandEnabled = false;
  HideHands();
}

// Routines are stopped before the hands are parked; a gesture still running would pull its hand
// back out at its next step.
void HintHandController::HideHands() {
  gesture.Stop();
  repeatTimer.Stop();
  HintFinished();
  for (const Ref<SceneObject> hand : Hands()) Park(hand);
}

void HintHandController::AllowHint() {
  hintHandEnabled = true;
  if (Constants::tutorialActive && UIManager::instance->IsGameplayActive()) {
    // StopAndHoldHint ended the gesture and its repeat, so the tutorial has to schedule a new one.
    // The call is named so that HintFinished can cancel it.
    CallAfter(kRepeatCall, kTutorialRepeatSeconds, &HintHandController::RepeatHint);
  }
}

// Does not touch `repeatTimer`, so in the tutorial a hint still comes round again after its
// gesture has ended.
void HintHandController::HintFinished() { CancelCall(kRepeatCall); }

void HintHandController::SetState(Ref<SceneObject> hand, HandAnimationStates state) const {
  // Follows the Animator unchecked, relying on what Validate demands of the hands.
  AnimatorOf(hand)->SetInt(animatorParameter, static_cast<int>(state));
}

void HintHandController::Place(Ref<SceneObject> hand, const Target& target) const {
  hand->SetPosition(target.position);
  // The bar stands at the right edge: over it the hand reaches in mirrored, from the scene side, and shows whole.
  hand->SetLocalScale(Vec3(target.isAssetBar ? -1 : 1, 1, 1));
}

// The hand is moved away, not deactivated, and a scale of 1 undoes the mirroring from Place. A
// missing hand is skipped.
void HintHandController::Park(Ref<SceneObject> hand) const {
  if (!hand) return;
  SetState(hand, Default);
  hand->SetPosition(inactivePosition);
  hand->SetLocalScale(1);
}

void HintHandController::EndGesture(Ref<SceneObject> hand) {
  Park(hand);
  hintActive = false;
  HintFinished();
}

// Compares interactable names only; zone ids and inventory items, which FindInteractablePosition
// can also match, do not count here.
bool HintHandController::canShowHintOnIt(const std::string& interactableName) const {
  return std::ranges::any_of(interactableCollections, [&](Ref<InteractableCollection> collection) {
    return collection && collection->interactableName == interactableName;
  });
}

std::optional<HintHandController::Target> HintHandController::FindInteractablePosition(
    const std::string& interactableName, bool inventoryFirst) const {
  for (const Ref<InventoryObjectCollection> item : inventoryCollections) {
    // Despite its name, a false `inventoryFirst` leaves the bar out entirely instead of trying it
    // last.
    if (inventoryFirst && IsSlotOf(item, interactableName)) {
      return Target{AssetBar::instance->returnPos(item->object, true), true};
    }
  }
  for (const Ref<InteractableCollection> collection : interactableCollections) {
    if (!collection || !AnswersTo(*collection, interactableName)) continue;
    const Ref<InteractablePivotOffset> pivot = collection->Get<InteractablePivotOffset>();
    // The pivot shifts x and y and keeps the depth: an object at (5, 5, 2) with an offset of (1,
    // 2) gives (6, 7, 2).
    return Target{collection->object->Position() + WithZ(pivot ? Vec2(pivot->pivotOffset) : Vec2(0), 0)};
  }
  Log::Info("nije nasao interactable: {}", interactableName);
  return std::nullopt;
}

// A matching slot with a `completeIndex` above 0 rules zooming out at once. Otherwise an item in
// the bar passes, and a name not found there passes only if it is not for a drag.
bool HintHandController::isZoomable(const std::string& interactableName, bool isDrag) const {
  bool inBar = false;
  for (const Ref<InventoryObjectCollection> item : inventoryCollections) {
    if (!IsSlotOf(item, interactableName)) continue;
    Log::Info("Found in asset bar");
    if (item->completeIndex > 0) return false;
    inBar = true;
  }
  if (!inBar) Log::Info("Not found in asset bar {}", interactableName);
  return inBar || !isDrag;
}

// Order matters, since the position lookup takes the first match. Duplicates are kept, so each
// addition needs its own removal.
void HintHandController::AddInteractableCollection(Ref<InteractableCollection> collection) {
  interactableCollections.push_back(collection);
}

void HintHandController::RemoveInteractableCollection(Ref<InteractableCollection> collection) {
  RemoveOne(interactableCollections, collection);
}

void HintHandController::AddInventoryCollection(Ref<InventoryObjectCollection> collection) {
  inventoryCollections.push_back(collection);
}

void HintHandController::RemoveInventoryCollection(Ref<InventoryObjectCollection> collection) {
  RemoveOne(inventoryCollections, collection);
}

/*
 * Turns a fired reaction id into the actions that content has listed for it. PlayHint listens to
 * the controller's `hint` event, picks the entries that match, and passes each one's index to
 * Start. Skeletal actions then take a path of their own, with one routine that plays and a second
 * that lists it so that a later action can cancel it; the other kinds wait out their delay in
 * ActLater and are carried out by Act. The routines run on the ReactionController and look their
 * entry up again by index after waiting. CalculateDelay goes through the same entries to estimate
 * how long an answer takes, without starting anything.
 */
#include "scene/reactions/reaction_object.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/core/scene.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/input/input_manager.h"
#include "scene/reactions/custom_animation_object.h"
#include "scene/surroundings.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/sound/vibration_controller.h"

namespace {

using ReactionEvent = ReactionObject::ReactionEvent;

/// What `CalculateDelay` takes for an id that the object ignores, and for a frame animation of any length.
constexpr float kUnansweredEstimate = 0.2f;
constexpr float kAnimationEstimate = 1;
/// Keeps a skeletal action out of reach of an overriding one that starts in the same frame.
constexpr float kListingDelay = 0.02f;

// Accepts a text only if the whole of it is one number in range. For an int, "12" gives 12, while
// "12px", "1.5", "+3" and an empty text give nothing.
template <class Number>
std::optional<Number> Parsed(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// An entry bound to no level passes before the level is looked at, so it also answers while none
// is loaded. A bound one is refused then.
bool IsForThisLevel(const ReactionEvent& event) {
  if (!event.isLevelDependant) return true;
  const Ref<SingleLevel> level = SingleLevelController::instance->level;
  return level && level->levelName == event.levelName;
}

// A receiver that is not in the scene is passed over silently; only one that is found but lacks
// the operation is logged.
void SendMessageEvent(const ReactionEvent& event) {
  const auto receiver = Scene::Find(event.scriptName);
  if (receiver && !CallByName(*receiver, event.functionName)) {
    Log::Error("{} has no operation \"{}\"", receiver->Path(), event.functionName);
  }
}

// `closeAllZoomZones` decides between all zones and the last one. `disableZoomZone` is handed on
// inverted in both cases.
void CloseZones(const ReactionEvent& event) {
  ZoomZoneController& zones = *ZoomZoneController::instance;
  if (event.closeAllZoomZones) return zones.CloseAllZoomZones({}, !event.disableZoomZone, true);
  zones.CloseLastZoomZone(!event.disableZoomZone);
}

void Vibrate(ReactionEvent::VibrationType type) {
  using enum ReactionEvent::VibrationType;
  switch (type) {
    case Pop:
      return VibrationController::PopVibration();
    case Peek:
      return VibrationController::PeekVibration();
    case Nope:
      return VibrationController::NopeVibration();
    case Classic:
      return VibrationController::ClassicVibration();
  }
}

// The name is passed apart from the event because it may be a random pick. The caller must have
// made sure that the event has its skeleton.
void PlayOnSkeleton(const ReactionEvent& event, const std::string& name) {
  event.objectWithSpineAnimation->PlayCustomSpineAnimation(
      event.fadeIn, event.fadeSpeed, event.fadeOutAfter, event.startFromFrame, event.disableAfterFadeOut, event.loop,
      event.playOnAwake, name, event.skinName, event.maskInteraction, event.timeScale, event.enableObjectIfDisabled,
      event.blend);
}

// Delay plus one pass of the animation at its speed: delay 0.5, length 3 and `timeScale` 2 give
// 0.5 + 3 / 2 = 2 seconds. A loop counts as a single pass.
float SkeletalEstimate(const ReactionEvent& event) {
  if (!event.objectWithSpineAnimation) return 0;
  // Keeps the division below from a zero or negative speed, and `front()` from an empty list.
  if (event.timeScale <= 0 || (event.playRandomAnimations && event.randomAnimationNames.empty())) return event.delay;
  // The real pick is made only when the action starts, so the first name has to speak for all of
  // them here.
  const std::string& name = event.playRandomAnimations ? event.randomAnimationNames.front() : event.animationName;
  return event.delay + event.objectWithSpineAnimation->AnimationLenght(name) / event.timeScale;
}

}  // namespace

REGISTER_CLASS(ReactionObject, Component);
REGISTER_CLASS(AddReactionObjectListener, Component);

void ReactionObject::Describe(ClassInfo<ReactionObject>& info) {
  info.Field("reactionEvents", &ReactionObject::reactionEvents);
  // These names can be called from content, for instance by a SendMessage action, so a changed
  // string breaks the records that use it.
  info.Operation("PlayHint", &ReactionObject::PlayHint)
      .Operation("InitializeListeners", &ReactionObject::InitializeListeners)
      .Operation("RemoveListeners", &ReactionObject::RemoveListeners)
      .Operation("StopAllSpineCoroutines", &ReactionObject::StopAllSpineCoroutines)
      .Operation("StopAllCoroutinesFunction", &ReactionObject::StopAllCoroutinesFunction);
}

// Hidden objects have to listen too, since a Toggle of their own may be what shows them.
void ReactionObject::InitializeListenersBelow(const SceneObject& top) {
  for (const auto reaction : top.GetAllBelow<ReactionObject>(Hidden::Include)) reaction->InitializeListeners();
}

void ReactionObject::InitializeListeners() {
  // The flag makes repeated calls harmless: a second subscription would start every action twice
  // for one id. The controller must exist by now.
  if (!std::exchange(hasListeners, true)) ReactionController::instance->hint.Add(this, &ReactionObject::PlayHint);
}

void ReactionObject::RemoveListeners() {
  // Lowered so that InitializeListeners can subscribe the object again later.
  hasListeners = false;
  ReactionController::instance->hint.Remove(this);
}

// Does not stop at the first match. Entries that share an id all start in this call, and only
// their delays put them in sequence.
void ReactionObject::PlayHint(const std::string& reactionId, CompletionType completionType) {
  for (size_t i = 0; i < reactionEvents.size(); ++i) {
    const ReactionEvent& event = reactionEvents[i];
    // The completion type must match exactly, so an entry for Normal stays quiet when the same id
    // is fired as Simulation.
    if (event.reactionId == reactionId && event.completionType == completionType && IsForThisLevel(event)) Start(i);
  }
}

void ReactionObject::Start(size_t index) {
  const ReactionEvent& event = reactionEvents.at(index);
  const ReactionType type = event.reactionType;
  if (type == ReactionType::CustomAction) return Log::Error("This hint type doesn't exist");
  if (type == ReactionType::SpineAnimation) return PlaySpineAnimation(index);
  // Checked before the wait is begun, as PlayAnimation relies on the animator being there.
  if (type == ReactionType::Animation && !CanAnimate()) return;
  // Input is blocked from now until the zone closes, not from the closing on: a delay of 1.5 keeps
  // it off for those 1.5 seconds.
  if (type == ReactionType::CloseZoomZone) InputManager::instance->DisableInputsForDuration(event.delay);
  ReactionController::instance->Run(ActLater(index));
}

// Takes an index and not a reference, so that nothing pointing into `reactionEvents` is held
// across the wait.
Routine ReactionObject::ActLater(size_t index) {
  co_await Seconds(reactionEvents.at(index).delay);
  Act(reactionEvents.at(index));
}

// The event is not const because PlaySound writes its random pick into it.
void ReactionObject::Act(ReactionEvent& event) {
  switch (event.reactionType) {
    case ReactionType::Toggle:
      return ToggleObject(event);
    case ReactionType::Animation:
      return PlayAnimation(event);
    case ReactionType::Event:
      return event.multiEvent.Raise();
    case ReactionType::CustomAnimation:
      return PlayCustomAnimation(event);
    case ReactionType::PlaySound:
      return PlaySound(event);
    case ReactionType::StopSound:
      return SoundManager::instance->StopReactionSound(event);
    case ReactionType::SendMessage:
      return SendMessageEvent(event);
    case ReactionType::BlockClick:
      return InputManager::instance->DisableInputsForDuration(event.blockClickFor);
    case ReactionType::CloseZoomZone:
      return CloseZones(event);
    case ReactionType::BlockCloseZoomZone:
      return ZoomZoneController::instance->DisableCloseZoomZoneForDuration(event.blockClickFor);
    case ReactionType::Story:
      return UIManager::showDialog.Raise(DialogIDs::TutorialDialog);
    case ReactionType::MoveCamera:
      return CameraMoveController::instance->MoveCameraFromReaction(event.cameraPosition, event.zoomInCamera);
    case ReactionType::Vibrate:
      return Vibrate(event.vibrationType);
    // Start deals with these two before a routine is begun; they are listed here to keep the
    // switch complete.
    case ReactionType::SpineAnimation:
    case ReactionType::CustomAction:
      return;
  }
}

void ReactionObject::ToggleObject(const ReactionEvent& event) {
  const Ref<SceneObject> toggled = event.toogleSelf ? Ref(object) : event.objectToToggle;
  if (!toggled) return Log::Error("Reaction object to toggle is empty!");
  // Flips the object's own flag, whatever its parents' state, so firing the same id twice puts it
  // back as it was.
  toggled->SetActive(!toggled->IsActiveSelf());
}

bool ReactionObject::CanAnimate() const {
  const auto animator = Get<Animator>();
  if (animator && animator->HasStates()) return true;
  Log::Info("{} je null {}", animator ? "animator controller" : "animator", object->name);
  return false;
}

void ReactionObject::PlayAnimation(const ReactionEvent& event) {
  Animator& animator = *Get<Animator>();
  const std::string& name = event.parameterName;
  switch (event.parameterType) {
    case AnimParameterType::Trigger:
      return animator.SetTrigger(name);
    case AnimParameterType::Bool:
      return animator.SetBool(name, !animator.GetBool(name));
    case AnimParameterType::String:
      return animator.Play(name);
    case AnimParameterType::Integer:
      // A value that does not parse leaves the parameter as it is. Only this case and Float use
      // `parameterValue`.
      if (const auto number = Parsed<int>(event.parameterValue)) animator.SetInt(name, *number);
      return;
    case AnimParameterType::Float:
      if (const auto number = Parsed<float>(event.parameterValue)) animator.SetFloat(name, *number);
      return;
  }
}

void ReactionObject::PlayCustomAnimation(const ReactionEvent& event) {
  const auto tweens = Get<CustomAnimationObject>();
  if (!tweens) return Log::Error("Missing CustomAnimationObject on {}", object->name);
  // Only the id is handed over. The event itself says nothing of the tweens but the delay before
  // them.
  tweens->PlayCustomAnimation(event.reactionId);
}

void ReactionObject::PlaySound(ReactionEvent& event) {
  if (event.playRandomSounds) {
    // With random play on, an empty list means silence, even if `soundItem` is set.
    if (event.randomSounds.empty()) return;
    // Stored in the event because the sound manager is given the event as a whole. The pick stays
    // there until the next one replaces it.
    event.soundItem = Rng().Pick(event.randomSounds);
  }
  SoundManager::instance->PlayReactionSound(event);
}

// Finds the skeleton, then starts two routines: one that waits and plays, and one that enters the
// first in `spineAnimCoroutines`, where an overriding action can stop it.
void ReactionObject::PlaySpineAnimation(size_t index) {
  ReactionEvent& event = reactionEvents.at(index);
  if (event.spineAnimationOnThisObject) {
    // Looked up at every start, replacing whatever the reference held before.
    event.objectWithSpineAnimation = Get<Skeleton>();
    if (!event.objectWithSpineAnimation)
      return Log::Error("Can't find spine animation on this object: {}", object->Path());
  }
  if (!event.objectWithSpineAnimation) return Log::Error("Object with spine animation is empty");

  ReactionController& host = *ReactionController::instance;
  const RoutineHandle playing = host.Run(InvokeSpineAnimationWithDelay(index));
  // An overriding action waits as long as its own animation does, then stops the ones listed. If A
  // (delay 2) and an overriding B (delay 0.5) are fired together, A is listed after 0.02 seconds
  // and stopped at 0.5, so it never plays.
  host.Run(
      InvokeAddCoroutine(playing, event.overrideOtherAnims ? event.delay : kListingDelay, event.overrideOtherAnims));
  // A looping animation has no end to wait for, so it does not hold the zone open.
  if (event.blockZoomZoneForAnimLenght && !event.loop) {
    const float length = event.objectWithSpineAnimation->AnimationLenght(event.animationName);
    ZoomZoneController::instance->DisableCloseZoomZoneForDuration(length);
  }
}

Routine ReactionObject::InvokeSpineAnimationWithDelay(size_t index) {
  co_await Seconds(reactionEvents.at(index).delay);
  const ReactionEvent& event = reactionEvents.at(index);
  // Tested again, as the skeleton may have gone during the wait.
  if (!event.objectWithSpineAnimation) co_return;
  if (!event.playRandomAnimations) co_return PlayOnSkeleton(event, event.animationName);
  if (event.randomAnimationNames.empty()) co_return;

  // One index serves both lists: pick 1 plays the second animation with the second sound.
  const size_t pick = Rng().Range(0, static_cast<int>(event.randomAnimationNames.size()));
  PlayOnSkeleton(event, event.randomAnimationNames[pick]);
  // The list of sounds may be shorter. With three animations and two sounds, pick 2 plays without
  // one.
  if (!event.playRandomSpineSound || pick >= event.randomSpineSounds.size()) co_return;
  // Copied, so that no reference into the list is kept over the next wait.
  const ReactionEvent::RandomSpineSound sound = event.randomSpineSounds[pick];
  co_await Seconds(sound.randomDelay);
  PlaySceneSound(sound.randomSoundItem);
}

Routine ReactionObject::InvokeAddCoroutine(RoutineHandle routine, float delay, bool overrideOthers) {
  co_await Seconds(delay);
  // Has to come before the new handle is added, or the action would stop itself and lose a random
  // sound that it still waits to play.
  if (overrideOthers) StopAllSpineCoroutines();
  // Drops the handles of finished routines, which would otherwise pile up with each action.
  std::erase_if(spineAnimCoroutines, [](RoutineHandle listed) { return !listed.IsRunning(); });
  spineAnimCoroutines.push_back(routine);
}

// Ends only what is still waiting, be it an animation or its sound. What a skeleton already plays
// is not touched from here.
void ReactionObject::StopAllSpineCoroutines() {
  for (const RoutineHandle routine : spineAnimCoroutines) routine.Stop();
}

void ReactionObject::StopAllCoroutinesFunction() {
  Log::Info("STOP COROUTINES!!!!");
  StopAllRoutines();
}

// Goes by the id alone; completion type and level play no part.
bool ReactionObject::HasReactionWithID(const std::string& id) const {
  return std::ranges::count(reactionEvents, id, &ReactionEvent::reactionId) > 0;
}

// The entries run side by side, so the longest counts and not the sum. A Toggle with delay 0.5 and
// an Animation with delay 1 give max(0.5, 1 + 1) = 2 seconds.
float ReactionObject::CalculateDelay(const std::string& reactionId) const {
  if (!HasReactionWithID(reactionId)) return kUnansweredEstimate;
  float longest = 0;
  for (const ReactionEvent& event : reactionEvents) {
    if (event.reactionId == reactionId) longest = std::max(longest, EstimateFor(event));
  }
  return longest;
}

// Kinds that act in one go count with their delay alone, and so do sounds, whatever their length.
// A CustomAnimation without its component counts as 0, as it does nothing when fired.
float ReactionObject::EstimateFor(const ReactionEvent& event) const {
  if (event.reactionType == ReactionType::Animation) return event.delay + kAnimationEstimate;
  if (event.reactionType == ReactionType::SpineAnimation) return SkeletalEstimate(event);
  if (event.reactionType != ReactionType::CustomAnimation) return event.delay;
  const auto tweens = Get<CustomAnimationObject>();
  return tweens ? event.delay + tweens->LongestLength(event.reactionId) : 0;
}

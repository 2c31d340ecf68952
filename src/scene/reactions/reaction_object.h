// ReactionObject: what a part of a level does when a reaction id is fired. All scripted scenery is written with these.
#pragma once

#include "engine/assets/actions.h"
#include "engine/render/renderer.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/reactions/reaction_controller.h"
#include "ui/sound/reaction_sound.h"

class Skeleton;

class ReactionObject : public Component {
 public:
  using CompletionType = ::CompletionType;
  enum class ReactionType {
    Toggle,
    Animation,
    Event,
    CustomAnimation,
    PlaySound,
    SendMessage,
    BlockClick,
    CustomAction,
    SpineAnimation,
    CloseZoomZone,
    StopSound,
    BlockCloseZoomZone,
    Story,
    MoveCamera,
    Vibrate,
  };
  /// `Bool` inverts the parameter; `String` plays the state of that name from its start.
  enum class AnimParameterType { Trigger, Bool, Integer, Float, String };

  /// One action, for one id. Content may leave out `reactionType` where the other keys make it plain.
  struct ReactionEvent : ReactionSound {
    using CameraPositions = ::CameraPositions;
    enum class VibrationType { Pop, Peek, Nope, Classic };
    struct RandomSpineSound {
      static void Describe(ClassInfo<RandomSpineSound>& info);

      SoundItem randomSoundItem{};
      float randomDelay = 0;
    };

    static void Describe(ClassInfo<ReactionEvent>& info);
    void ReadFrom(const Value& value, ReadContext& context);

    std::string reactionId;
    ReactionType reactionType = ReactionType::Toggle;
    /// Even with 0 it acts no sooner than in the next frame.
    float delay = 0;
    CompletionType completionType = CompletionType::Normal;
    bool isLevelDependant = false;
    std::string levelName;

    // Toggle.
    bool toogleSelf = true;
    Ref<SceneObject> objectToToggle;

    // Animation.
    AnimParameterType parameterType = AnimParameterType::Trigger;
    std::string parameterName, parameterValue;

    // Event.
    Actions multiEvent;

    // PlaySound and StopSound, with the fields of ReactionSound.
    bool playRandomSounds = false;
    std::vector<SoundItem> randomSounds;

    // SendMessage: an object's name, and one of its listed operations.
    std::string scriptName, functionName;

    // BlockClick and BlockCloseZoomZone.
    float blockClickFor = 1;

    // CloseZoomZone.
    bool closeAllZoomZones = false, disableZoomZone = false;

    // SpineAnimation.
    bool spineAnimationOnThisObject = true;
    Ref<Skeleton> objectWithSpineAnimation;
    std::string animationName, skinName;
    bool loop = false, playOnAwake = false, blend = false, enableObjectIfDisabled = true;
    bool playRandomAnimations = false, playRandomSpineSound = false;
    std::vector<std::string> randomAnimationNames;
    /// One for each of `randomAnimationNames`.
    std::vector<RandomSpineSound> randomSpineSounds;
    bool fadeIn = false, disableAfterFadeOut = false;
    float fadeOutAfter = 0, fadeSpeed = 0.03f, startFromFrame = 0, timeScale = 1;
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// As it starts, it cancels what this object's earlier skeletal actions still wait to do.
    bool overrideOtherAnims = false;
    bool blockZoomZoneForAnimLenght = false;

    // MoveCamera.
    CameraPositions cameraPosition = CameraPositions::Left;
    bool zoomInCamera = false;

    // Vibrate.
    VibrationType vibrationType = VibrationType::Pop;
  };

  static void Describe(ClassInfo<ReactionObject>& info);
  /// Subscribes every reaction object at or below `top`, hidden ones too.
  static void InitializeListenersBelow(const SceneObject& top);

  void InitializeListeners();
  void RemoveListeners();
  /// Starts every action that answers that id.
  void PlayHint(const std::string& reactionId, CompletionType completionType);
  /// About how long its answer to that id takes.
  float CalculateDelay(const std::string& reactionId) const;
  bool HasReactionWithID(const std::string& id) const;
  void StopAllSpineCoroutines();
  void StopAllCoroutinesFunction();

  std::vector<ReactionEvent> reactionEvents;

 private:
  void Start(size_t index);
  Routine ActLater(size_t index);
  void Act(ReactionEvent& event);
  void ToggleObject(const ReactionEvent& event);
  bool CanAnimate() const;
  void PlayAnimation(const ReactionEvent& event);
  void PlayCustomAnimation(const ReactionEvent& event);
  void PlaySound(ReactionEvent& event);
  void PlaySpineAnimation(size_t index);
  Routine InvokeSpineAnimationWithDelay(size_t index);
  Routine InvokeAddCoroutine(RoutineHandle routine, float delay, bool overrideOthers);
  float EstimateFor(const ReactionEvent& event) const;

  bool hasListeners = false;
  std::vector<RoutineHandle> spineAnimCoroutines;
};

/// Subscribes the reaction objects below it, for those that come with no level.
class AddReactionObjectListener : public Component {
 public:
  void OnStart() override { ReactionObject::InitializeListenersBelow(*object); }
};

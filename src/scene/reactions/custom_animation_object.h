// CustomAnimationObject: small eased fades, moves, scalings and turns that a reaction plays, one at a time.
#pragma once

#include "engine/animation/easing.h"
#include "engine/assets/actions.h"
#include "engine/core/component.h"

class Sprite;

class CustomAnimationObject : public Component {
 public:
  struct AnimationEventInTime {
    static void Describe(ClassInfo<AnimationEventInTime>& info);

    float delay = 0;
    Actions eventToFire;
  };

  /// An "In" comes from the offset to where the object is; an "Out" goes from there to the offset.
  struct AnimationType {
    enum class FadeType { None, FadeIn, FadeOut };
    enum class TranslateType { None, TranslateIn, TranslateOut };
    enum class ScaleType { None, ScaleIn, ScaleOut };
    enum class RotationType { None, RotateIn, RotateOut };

    static void Describe(ClassInfo<AnimationType>& info);

    std::string reactionId;
    float timeLength = 1;

    FadeType fadeType = FadeType::None;
    Easing typeOfFade = Easing::EaseInCubic;
    Ref<Sprite> spriteRenderer;
    Vec2 minMaxOpacity{0, 1};

    TranslateType translateType = TranslateType::None;
    Easing typeOfTranslate = Easing::EaseInCubic;
    /// In the world.
    Vec3 translateOffset{0};

    ScaleType scaleType = ScaleType::None;
    Easing typeOfScale = Easing::EaseInCubic;
    Vec3 offsetScale{0};

    RotationType rotationType = RotationType::None;
    Easing typeOfRotation = Easing::EaseInCubic;
    Vec3 offsetRotation{0};

    bool playAnimationAfter = false;
    int animationAfterIndex = 0;
    bool enableEvents = false;
    std::vector<AnimationEventInTime> listOfEventsInTime;
  };

  static void Describe(ClassInfo<CustomAnimationObject>& info);
  void Validate() override;
  void OnFrame() override;

  /// Starts each animation with that id in turn, so the last one plays on. It shows a hidden object.
  void PlayCustomAnimation(const std::string& reaction);
  float LongestLength(const std::string& reaction) const;

 private:
  /// A channel that an animation does not use goes on as the one before left it, until an animation ends.
  struct Channels {
    bool isFading = false, isTranslating = false, isScaling = false, isRotating = false;
  };

  void StartAnimation(size_t index, bool isChained);
  void Step(bool mayEnd);
  void Apply(float share);
  void End();
  Routine WaitAndTriggerEvent(AnimationEventInTime event);

  std::vector<AnimationType> animations;

  bool isAnimating = false;
  Channels running;
  size_t currentAnimation = 0;
  float currentAnimationTime = 0;
  Color fadeColor;
  Vec3 startingTranslatePosition{0}, startingScaleValue{1}, startingRotationValue{0};
};

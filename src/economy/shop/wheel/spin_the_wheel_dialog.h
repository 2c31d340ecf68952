// The wheel of fortune. It draws its field when the player says stop, and brakes just hard enough to rest on it.
#pragma once

#include "engine/core/component.h"

class Animator;
class Button;
class RewardableItem;
class SpinTheWheelReward;

class SpinTheWheelDialog : public Component {
 public:
  static void Describe(ClassInfo<SpinTheWheelDialog>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void StartSpinning();
  void StopSpinning();
  void SpinAgain();
  void VideoWatchedForSpinAgain() { StartSpinning(); }
  void BackButton();
  void CloseButton();

  /// The field under the pin, 0 to 7.
  int GetRewardField() const;
  int GetTargetRewardIndex(const std::vector<Ref<RewardableItem>>& items) const;
  /// Keeps the wheel from resting on the line between two fields.
  static float GetAdjustedDeceleration(float deceleration, float angle);
  float GetCurrentSpeed() const;

  static inline Instance<SpinTheWheelDialog> instance;
  /// Set by whoever opens the dialog: spin at once, or offer a spin for a video.
  static inline Static<bool> autoStartWheelOnEnable, videoReadyForSpin;

  bool dialogActive = false;

 private:
  /// The order of `controlButtons`.
  enum class Stage { Starting, Stop, VideoSpin, SpinAgain, Busy };

  void ShowControl(Stage stage);
  void LateStartSpinning();
  void SetupTargetReward();
  void StopCompletely();

  std::vector<Ref<RewardableItem>> rewardableItems;
  std::vector<Ref<SpinTheWheelReward>> spinTheWheelRewards;
  /// Turns `wheelPivot` for ever; its playback speed is the wheel's speed.
  Ref<Animator> wheelAnimator;
  Ref<SceneObject> wheelPivot;
  bool isPinInTheBottom = false;
  float maxSpeed = 10;
  float wheelAcceleration = 200;
  float wheelDeceleration = 200;
  bool hasAutoStop = true;
  float minAutoStopTime = 8;
  float maxAutoStopTime = 10;
  /// Each lets the wheel run one field further than the one before.
  std::vector<float> referentDeccelerations{4.81f, 4.01f, 3.444f, 3.013f, 2.68f, 2.414f, 2.1926f, 2.012f};
  std::vector<Ref<SceneObject>> controlButtons;
  Ref<SceneObject> closeButton;
  Ref<Button> exitBtn;
  Ref<Animator> catSpinAnim;

  bool wheelIsSpinning = false;
  bool decelerateWheel = false;
  bool isAutoSpinStarting = false;
  bool catAnimInProgress = false;
};

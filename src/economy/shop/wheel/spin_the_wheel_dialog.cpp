/*
 * Runs the wheel from the finger snap to the prize. StartSpinning plays the snap,
 * LateStartSpinning lets the wheel go, and OnFrame then changes the animator's speed each frame.
 * StopSpinning draws a target by weight and picks the deceleration that carries the wheel there;
 * when the speed reaches zero, StopCompletely awards the field under the pin. The flags
 * isAutoSpinStarting, catAnimInProgress and wheelIsSpinning mark these phases and decide what a
 * click or the back key may do.
 */
#include "economy/shop/wheel/spin_the_wheel_dialog.h"

#include "economy/back_key.h"
#include "economy/shop/reward_dialog.h"
#include "economy/shop/wheel/spin_the_wheel_controller.h"
#include "economy/shop/wheel/wheel_parts.h"
#include "economy/sound_cue.h"
#include "economy/wallet/reward_display.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "scene/constants.h"
#include "services/ads/ads_manager.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(SpinTheWheelDialog, Component);

namespace {

constexpr int kFields = 8;
constexpr int kFieldDegrees = 360 / kFields;
/// The deceleration at this place of the table runs the wheel out for exactly one turn.
constexpr int kWholeTurnEntry = 3;
constexpr float kNearLineDegrees = 3;
constexpr float kNearLineNudge = 0.1f;

constexpr double kAutoStartSeconds = 0.4;
constexpr double kStartAdsSeconds = 0.5;
constexpr double kSnapSeconds = 1.2;
constexpr double kStopAllowedSeconds = 1.7;
constexpr float kRumbleFadeSeconds = 1;

// The first reward alone chooses the sound. The array follows the numeric order of the item types,
// and at() throws for a type beyond it.
void PlayPrizeSound(const RewardableItem& prize) {
  constexpr std::array kSounds{SoundItem::Purchase_Coins, SoundItem::Purchase_Mice, SoundItem::Purchase_Fish};
  if (prize.rewards.empty() || !prize.rewards.front().IsBalance()) return;
  PlayCue(kSounds.at(static_cast<size_t>(prize.rewards.front().itemType)));
}

}  // namespace

void SpinTheWheelDialog::Describe(ClassInfo<SpinTheWheelDialog>& info) {
  info.Field("rewardableItems", &SpinTheWheelDialog::rewardableItems)
      .Field("spinTheWheelRewards", &SpinTheWheelDialog::spinTheWheelRewards)
      .Field("wheelAnimator", &SpinTheWheelDialog::wheelAnimator)
      .Field("wheelPivot", &SpinTheWheelDialog::wheelPivot)
      .Field("isPinInTheBottom", &SpinTheWheelDialog::isPinInTheBottom)
      .Field("maxSpeed", &SpinTheWheelDialog::maxSpeed)
      .Field("wheelAcceleration", &SpinTheWheelDialog::wheelAcceleration)
      .Field("wheelDeceleration", &SpinTheWheelDialog::wheelDeceleration)
      .Field("hasAutoStop", &SpinTheWheelDialog::hasAutoStop)
      .Field("minAutoStopTime", &SpinTheWheelDialog::minAutoStopTime)
      .Field("maxAutoStopTime", &SpinTheWheelDialog::maxAutoStopTime)
      .Field("referentDeccelerations", &SpinTheWheelDialog::referentDeccelerations)
      .Field("controlButtons", &SpinTheWheelDialog::controlButtons)
      .Field("closeButton", &SpinTheWheelDialog::closeButton)
      .Field("exitBtn", &SpinTheWheelDialog::exitBtn)
      .Field("catSpinAnim", &SpinTheWheelDialog::catSpinAnim);
  info.Operation("StartSpinning", &SpinTheWheelDialog::StartSpinning)
      .Operation("StopSpinning", &SpinTheWheelDialog::StopSpinning)
      .Operation("SpinAgain", &SpinTheWheelDialog::SpinAgain)
      .Operation("BackButton", &SpinTheWheelDialog::BackButton)
      .Operation("CloseButton", &SpinTheWheelDialog::CloseButton);
}

void SpinTheWheelDialog::Validate() {
  for (const size_t count : {rewardableItems.size(), spinTheWheelRewards.size(), referentDeccelerations.size()}) {
    // The three lists are indexed by the same eight fields, so a shorter one would be read past
    // its end.
    if (count != kFields) throw ContentError("the wheel needs eight rewards, eight fields and eight decelerations");
  }
}

void SpinTheWheelDialog::OnStart() {
  // Speed zero holds the endlessly turning animation still until a spin begins.
  wheelAnimator->speed = 0;
  // Picture and prize share an index, so the field under the pin shows what StopCompletely awards.
  for (int i = 0; i < kFields; ++i) spinTheWheelRewards[i]->SetReward(rewardableItems[i]);
}

void SpinTheWheelDialog::OnEnable() {
  exitBtn->onClick.Add(this, &SpinTheWheelDialog::BackButton);
  BindBackKey(this, &SpinTheWheelDialog::BackButton);
  dialogActive = true;
  // Reading the flag also clears it, so a later opening does not spin by itself.
  if (std::exchange(*autoStartWheelOnEnable, false)) {
    closeButton->SetActive(false);
    ShowControl(Stage::Starting);
    // Blocks closing during the short wait before StartSpinning clears it.
    isAutoSpinStarting = true;
    CallAfter("StartSpinning", kAutoStartSeconds, &SpinTheWheelDialog::StartSpinning);
  } else if (videoReadyForSpin) {
    ShowControl(Stage::VideoSpin);
  }
  CallAfter("InitializeAds", kStartAdsSeconds, [] {
    if (AdsManager::instance) AdsManager::instance->InitializeAds();
  });
}

void SpinTheWheelDialog::OnDisable() {
  closeButton->SetActive(true);
  exitBtn->onClick.Remove(this);
  UnbindBackKey(this);
  dialogActive = false;
}

void SpinTheWheelDialog::OnFrame() {
  if (!wheelIsSpinning) return;
  float& speed = wheelAnimator->speed;
  if (!decelerateWheel) {
    // One frame's acceleration may carry the speed past maxSpeed; the next frame sets it to
    // exactly maxSpeed, the speed the deceleration table relies on.
    speed = speed < maxSpeed ? speed + wheelAcceleration * Clock::Delta() : maxSpeed;
    return;
  }
  speed -= wheelDeceleration * Clock::Delta();
  if (speed <= 0) StopCompletely();
}

void SpinTheWheelDialog::BackButton() {
  // While the reward dialog is open, the back key must not close the wheel beneath it.
  if (!DailyorSpinRewardDialog::isEnabled) CloseButton();
}

void SpinTheWheelDialog::CloseButton() {
  // Closing depends on the phase: it is refused before the wheel turns, brakes a turning wheel,
  // and leaves for the main menu once the wheel is at rest.
  if (catAnimInProgress) return Log::Info("cat anim");
  if (isAutoSpinStarting) return Log::Info("isAutoSpinStarting");
  if (!wheelIsSpinning) return UIManager::ReplaceDialog(DialogIDs::SpinTheWheelDialog, DialogIDs::MainMenu);
  StopSpinning();
}

void SpinTheWheelDialog::SpinAgain() {
  if (!wheelIsSpinning) AdsManager::instance->PlayVideoForItem({}, AdPlacementSettings::Location::SpinAgain);
}

void SpinTheWheelDialog::StartSpinning() {
  closeButton->SetActive(false);
  // A repeated call must not begin a second snap, whose delayed start would interfere with the
  // running spin.
  if (wheelIsSpinning || catAnimInProgress) return;
  isAutoSpinStarting = false;
  catAnimInProgress = true;
  // With the video button gone, nobody watches a second video for the same spin.
  ShowControl(Stage::Starting);
  catSpinAnim->SetTrigger("Snap");
  CallAfter("LateStartSpinning", kSnapSeconds, &SpinTheWheelDialog::LateStartSpinning);
}

void SpinTheWheelDialog::LateStartSpinning() {
  PlayCue(SoundItem::Wheel_Cat_Finger_Snap);
  catAnimInProgress = false;
  ShowControl(Stage::Busy);
  // The stop control appears after a delay, by which time the wheel has normally reached full
  // speed: at the default values that takes about 0.05 seconds.
  CallAfter("LateEnableStop", kStopAllowedSeconds, [this] { ShowControl(Stage::Stop); });
  wheelIsSpinning = true;
  decelerateWheel = false;
  if (SoundManager::instance)
    SoundManager::instance->FadeInSound(SoundItem::Wheel_Rock_Loop, kRumbleFadeSeconds, true, 1);
  if (hasAutoStop)
    CallAfter("AutoStop", Rng().Range(minAutoStopTime, maxAutoStopTime), &SpinTheWheelDialog::StopSpinning);
}

void SpinTheWheelDialog::StopSpinning() {
  // A second stop would draw another target in the middle of braking and spoil the run to the
  // first.
  if (!wheelIsSpinning || decelerateWheel) return;
  // Must come before the fade, whose length is the braking time: speed 10 at deceleration 4.01
  // gives about 2.5 seconds.
  SetupTargetReward();
  if (SoundManager::instance) {
    SoundManager::instance->FadeOutSound(SoundItem::Wheel_Rock_Loop, GetCurrentSpeed() / wheelDeceleration);
  }
  decelerateWheel = true;
  ShowControl(Stage::Busy);
  // Left pending, these calls could bring back the stop control during braking or stop a later
  // spin early.
  CancelCall("AutoStop");
  CancelCall("LateEnableStop");
}

// The field number falls as the wheel runs. Entry 3 gives a whole turn of eight fields, entry 0
// five and entry 7 twelve. From field 2 to target 5 the difference is -3, so entry 0 is used, and
// five fields on from 2 is 5 again. The distance grows with speed² / (2 × deceleration), so the
// table fits one top speed, and changing maxSpeed means changing the table too.
void SpinTheWheelDialog::SetupTargetReward() {
  const int fieldsToGo = GetRewardField() - GetTargetRewardIndex(rewardableItems);
  const float deceleration = referentDeccelerations[Wrap(fieldsToGo + kWholeTurnEntry, kFields)];
  wheelDeceleration = GetAdjustedDeceleration(deceleration, wheelPivot->LocalAngle());
}

void SpinTheWheelDialog::StopCompletely() {
  closeButton->SetActive(true);
  ShowControl(Stage::SpinAgain);
  SpinTheWheelController::instance->CheckSpinState();
  wheelIsSpinning = false;
  // The last subtraction may have left the speed below zero.
  wheelAnimator->speed = 0;

  // The prize is read from where the wheel rests, not from the drawn target, so it matches what
  // the player sees.
  const Ref<RewardableItem> prize = rewardableItems[GetRewardField()];
  Constants::purchasableItemStatic = nullptr;
  // Set before the reward dialog is raised, so that the prize is in place when it opens.
  Constants::rewardableItemStatic = prize;
  UIManager::showDialog.Raise(DialogIDs::SpinCollectRewardDialog);
  PlayPrizeSound(*prize);
}

int SpinTheWheelDialog::GetRewardField() const {
  // At 100 degrees the field is 100 / 45 = 2; with the pin at the bottom it is 280 / 45 = 6.
  const int degrees = static_cast<int>(wheelPivot->LocalAngle()) + (isPinInTheBottom ? 180 : 0);
  return Wrap(degrees, 360) / kFieldDegrees;
}

int SpinTheWheelDialog::GetTargetRewardIndex(const std::vector<Ref<RewardableItem>>& items) const {
  float total = 0;
  for (const Ref<RewardableItem> item : items) total += item->probability;
  const float drawn = Rng().Range(0.0f, total);
  float reached = 0;
  for (int i = 0; i < std::ssize(items); ++i) {
    reached += items[i]->probability;
    if (drawn <= reached) return Wrap(i, kFields);
  }
  // Reached if rounding leaves the running sum just below the drawn number.
  return Wrap(static_cast<int>(items.size()) - 1, kFields);
}

float SpinTheWheelDialog::GetAdjustedDeceleration(float deceleration, float angle) {
  // Signed distance to the nearest line: 46 degrees gives 1, 44 gives -1. Since the angle falls as
  // the wheel runs, braking harder at 46 stops it short of the line, and braking softer at 44
  // carries it further past.
  const float beyondLine = std::remainder(angle, static_cast<float>(kFieldDegrees));
  if (beyondLine == 0 || std::abs(beyondLine) >= kNearLineDegrees) return deceleration;
  return deceleration + std::copysign(kNearLineNudge, beyondLine);
}

float SpinTheWheelDialog::GetCurrentSpeed() const { return wheelAnimator->speed; }

// The stage's number is the index into controlButtons, so the enum and the list must keep the same
// order.
void SpinTheWheelDialog::ShowControl(Stage stage) { ShowOnly(controlButtons, static_cast<int>(stage)); }

/*
 * Decides which kind of spin the player may have and tells listeners through wheelStateChanged.
 * CheckSpinState is the hub: it runs shortly after the start, when a free spin is used and when
 * the countdown ends. The countdown ticks every second while the state is TimeLocked. A click
 * records the kind of spin in the dialog's static flags and then swaps the menu for the wheel.
 */
#include "economy/shop/wheel/spin_the_wheel_controller.h"

#include "economy/moment_text.h"
#include "economy/shop/wheel/spin_the_wheel_dialog.h"
#include "engine/assets/describe.h"
#include "platform/storage/binary_date_string.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/event_logging_controller.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(SpinTheWheelController, Component);

namespace {

constexpr const char* kLastFreeSpinKey = "timeOfLastFreeSpin";
constexpr auto kVideo = AdPlacementSettings::Location::SpinAgain;
/// A player who has never spun counts as having done so this long ago.
constexpr std::chrono::days kLongAgo{10};
/// Gives the first video time to load.
constexpr double kFirstCheckSeconds = 3;

}  // namespace

void SpinTheWheelController::Describe(ClassInfo<SpinTheWheelController>& info) {
  info.Field("secondsBetweenFreeSpins", &SpinTheWheelController::secondsBetweenFreeSpins);
  info.Operation("MainSpinButtonClicked", &SpinTheWheelController::MainSpinButtonClicked)
      .Operation("CheckSpinState", &SpinTheWheelController::CheckSpinState);
}

void SpinTheWheelController::OnStart() {
  // With nothing stored, ten days ago is 864000 seconds back, well past the default wait of 43200,
  // so a new player's first check finds a free spin.
  timeOfLastFreeSpin = BinaryDateString::Load(kLastFreeSpinKey).value_or(Clock::LocalNow() - kLongAgo);
  CallAfter("CheckSpinState", kFirstCheckSeconds, &SpinTheWheelController::CheckSpinState);
}

void SpinTheWheelController::CheckSpinState() {
  // Drops the old countdown first; it is started again below if the wheel is still locked.
  CancelCall("TimerTick");
  // A free spin takes precedence over a video, so no video is asked for while one is due.
  if (Clock::LocalNow() > GetTimeOfNextAvailableFreeSpin()) {
    wheelState = WheelState::FreeSpinAvailable;
  } else if (AdsManager::instance && AdsManager::instance->IsRewardedVideoReady(kVideo)) {
    wheelState = WheelState::VideoAvailable;
  } else {
    wheelState = WheelState::TimeLocked;
    StartCountdown();
  }
  wheelStateChanged.Raise();
}

void SpinTheWheelController::StartCountdown() {
  if (AdsManager::instance) Log::Info("nextAdTime: {}", MomentText(AdsManager::instance->GetNextAvailableTime(kVideo)));
  Log::Info("timeOfLastFreeSpin: {}", MomentText(timeOfLastFreeSpin));
  Log::Info("nextFreeSpinTime: {}", MomentText(GetTimeOfNextAvailableFreeSpin()));
  // Set before wheelStateChanged is raised, because listeners read it as soon as they see
  // TimeLocked.
  secondsToNewSpin = SecondsBetween(Clock::LocalNow(), GetTimeOfNextAvailableFreeSpin());
  CallEvery("TimerTick", 0, 1, &SpinTheWheelController::TimerTick);
}

void SpinTheWheelController::TimerTick() {
  // Computed afresh from the clock, not counted down by one, so late or missed ticks add no error.
  secondsToNewSpin = SecondsBetween(Clock::LocalNow(), GetTimeOfNextAvailableFreeSpin());
  wheelTimeChanged.Raise();
  if (secondsToNewSpin <= 0) CheckSpinState();
}

void SpinTheWheelController::MainSpinButtonClicked() {
  // Remembered now because FreeSpinUsed runs CheckSpinState, which changes wheelState before the
  // analytics line needs it.
  const bool isFree = wheelState == WheelState::FreeSpinAvailable;
  if (!isFree && wheelState != WheelState::VideoAvailable) return;
  if (isFree) {
    // The spin is spent and stored on the click, before the wheel turns, so leaving early does not
    // give it back.
    FreeSpinUsed();
    SpinTheWheelDialog::autoStartWheelOnEnable = true;
  } else {
    SpinTheWheelDialog::videoReadyForSpin = true;
  }
  if (EventLoggingController::instance) {
    EventLoggingController::instance->daily_reward_free_or_video = isFree ? "free" : "rewarded_video";
  }
  UIManager::closeDialog.Raise(DialogIDs::MainMenu);
  // Comes after the flags, which the dialog reads in its OnEnable.
  UIManager::showDialog.Raise(DialogIDs::SpinTheWheelDialog);
}

void SpinTheWheelController::FreeSpinUsed() {
  timeOfLastFreeSpin = Clock::LocalNow();
  BinaryDateString::Store(kLastFreeSpinKey, timeOfLastFreeSpin, DateKind::Local);
  CheckSpinState();
}

Moment SpinTheWheelController::GetTimeOfNextAvailableFreeSpin() const {
  return timeOfLastFreeSpin + std::chrono::seconds(secondsBetweenFreeSpins);
}

/*
 * Keeps the event button's look in step with the event. The timer event brings seconds and flags,
 * StateFor turns them into a state, and ShowLook switches the parts to match. OnCreate works out a
 * state that was announced earlier, and a delayed network check disables the button when the
 * connection is gone.
 */
#include "economy/liveops/live_ops_button_controller.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/moment_text.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/text.h"
#include "platform/platform.h"
#include "scene/constants.h"
#include "services/analytics/event_logging_controller.h"
#include "services/device/miscellaneous_helper.h"

REGISTER_CLASS(LiveOpsButtonController, Component);

namespace {

using ButtonState = LiveOpsButtonController::ButtonState;

constexpr double kNetCheckSeconds = 1.5;

bool IsOnline() { return Platform::Get().network.IsReachable(); }

const char* NameInLog(ButtonState state) {
  // The names must stand in the order of the enum's values, and at() throws for a value beyond
  // them.
  return std::array{"DISABLED", "PRE START", "IN PROGRESS", "FINISHED"}.at(static_cast<size_t>(state));
}

// Active outranks finished, and an active event without time left is an invitation: (90, true,
// false) gives OptedIn, (0, true, false) gives PreStart, (0, false, true) gives Finished.
ButtonState StateFor(int secondsLeft, bool active, bool finished) {
  if (active) return secondsLeft > 0 ? ButtonState::OptedIn : ButtonState::PreStart;
  return finished ? ButtonState::Finished : ButtonState::Disabled;
}

}  // namespace

void LiveOpsButtonController::Describe(ClassInfo<LiveOpsButtonController>& info) {
  info.Field("buttonObject", &LiveOpsButtonController::buttonObject)
      .Field("holder", &LiveOpsButtonController::holder)
      .Field("timerHolder", &LiveOpsButtonController::timerHolder)
      .Field("timertext", &LiveOpsButtonController::timertext)
      .Field("badge", &LiveOpsButtonController::badge)
      .Field("badgetext", &LiveOpsButtonController::badgetext)
      .Field("collectRewardHolder", &LiveOpsButtonController::collectRewardHolder)
      .Field("blocker", &LiveOpsButtonController::blocker);
  info.Operation("LiveEventsButtonClick", &LiveOpsButtonController::LiveEventsButtonClick);
}

void LiveOpsButtonController::OnCreate() {
  Constants::liveOpsTimerEvent.Add(this, &LiveOpsButtonController::LiveOpsTimerUpdate);
  buttonObject->Get<Button>()->onClick.Add(this, &LiveOpsButtonController::LiveEventsButtonClick);
  // An invitation and an ending are told only once, perhaps before any button was there to hear.
  if (buttonState == ButtonState::Disabled && LiveOpsController::instance && IsOnline()) {
    const bool finished = Constants::showLiveOpsFinishedDialog;
    // With 0 seconds this can't yield OptedIn, which is left to the countdown. As StateFor tests
    // active first, an ended event has to be masked out here to come out as Finished.
    buttonState = StateFor(0, !finished && LiveOpsController::instance->liveOpsEnabled, finished);
  }
}

void LiveOpsButtonController::OnEnable() {
  Log::Error("<color=yellow>BUTTON ON ENABLE</color>");
  // The countdown brings its own look within a second.
  if (buttonState == ButtonState::OptedIn) return;
  Log::Error("<color=yellow>BUTTON ON ENABLE {}</color>", NameInLog(buttonState));
  ShowLook(buttonState);
}

void LiveOpsButtonController::OnDisable() { Log::Error("DEACTIVATING LIVE OPS BUTTON"); }

void LiveOpsButtonController::OnPause(bool paused) {
  // Only the look changes. buttonState is kept, so the next timer event can bring the button back.
  if (!paused && !IsOnline()) ShowLook(ButtonState::Disabled);
}

void LiveOpsButtonController::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
  const ButtonState state = StateFor(secondsLeft, active, finished);
  if (std::exchange(*buttonState, state) != state) {
    Log::Error("<color=yellow>BUTTON MENJA STANJE U {}</color>", NameInLog(state));
  }
  ShowLook(state);
  if (state == ButtonState::OptedIn) timertext->text = FormatTimerDaysHourMinSec(secondsLeft);
  // Leaves before StopRoutine, since WaitForNetCheckup itself calls this method with a disabled
  // state and must not stop itself.
  if (state == ButtonState::Disabled) return;
  // Each event starts the wait afresh, so the check runs only after 1.5 seconds without another
  // one.
  StopRoutine("WaitForNetCheckup");
  if (object->IsActive()) Run("WaitForNetCheckup", WaitForNetCheckup());
}

Routine LiveOpsButtonController::WaitForNetCheckup() {
  co_await RealSeconds(kNetCheckSeconds);
  if (!IsOnline()) LiveOpsTimerUpdate(0, false, false);
}

void LiveOpsButtonController::ShowLook(ButtonState look) {
  for (const Ref<SceneObject> part : {buttonObject, holder, blocker}) {
    // These three may be unset; the parts below are used without a test.
    if (part) part->SetActive(look != ButtonState::Disabled);
  }
  timerHolder->SetActive(look == ButtonState::OptedIn);
  badge->SetActive(look == ButtonState::Finished);
  badgetext->text = "1";
  collectRewardHolder->SetActive(look == ButtonState::Finished);

  // One impression is logged for each appearance: Disabled arms the flag and the first PreStart
  // uses it up, so Disabled, PreStart, PreStart logs once. The flag is spent even when there is no
  // logger.
  if (look == ButtonState::Disabled) analyticsEventControl = true;
  if (look == ButtonState::PreStart && std::exchange(analyticsEventControl, false) &&
      EventLoggingController::instance) {
    EventLoggingController::instance->LogLiveEventIconImpression();
  }
}

void LiveOpsButtonController::LiveEventsButtonClick() {
  if (IsOnline()) return LiveOpsController::instance->LiveOpsButtonClicked();
  MiscellaneousHelper::ShowToastMessage("Please connect to the internet to participate in the event");
}

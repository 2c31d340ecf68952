/*
 * Decides whether a live event can run for this player and when to look again. The remote settings
 * and the sign-in each set a flag and call TryActivateLiveOps, which goes on only when both flags
 * are set and the controller exists. A stored table key then separates two paths: with it, the
 * joined event is restored and its table loaded as expired or still running; without it, a new
 * event is prepared or a later look is scheduled. Joining waits for the player's opt-in, which
 * sets the dates before JoinTable needs them.
 */
#include "economy/liveops/live_ops_schedule.h"

#include "economy/liveops/live_ops_calendar.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/liveops/live_ops_database.h"
#include "economy/liveops/live_ops_keys.h"
#include "economy/moment_text.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "level/level_order.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"

REGISTER_CLASS(LiveOpsSchedule, LiveOpsTables);

namespace {

using namespace std::chrono_literals;
using WorkdayState = Constants::LiveOpsWorkdayEventState;

/// A wait runs this far into the next window, to be safely inside it.
constexpr double kWaitMarginSeconds = 5;

const LiveOpsField& EventSettings() { return LiveOpsController::instance->Settings(); }

// A key from which no date can be loaded counts as the present moment. For the end key that means
// expired, because HasOldEventExpired reads the clock again afterwards and compares with <=.
Moment StoredOrNow(const char* key) { return BinaryDateString::Load(key).value_or(Clock::UtcNow()); }

/// The last part of an event, in which it can no longer be started.
std::chrono::minutes ClosingTime() {
  // This overwrites the shared constant itself, so its other readers also see 0 once a developer
  // test has come through here.
  if (EventSettings().devTestActive) Constants::LiveOpsOffsetTime = 0;
  return std::chrono::minutes(*Constants::LiveOpsOffsetTime);
}

/// Each new event asks for one more finished level than the player has.
void RenewLevelRequirement() {
  // The stored requirement stands until the renew key is set. Without this check, each new look at
  // the same event would raise the bar as the player finishes levels.
  if (Prefs::Has(LiveOpsKeys::kNumberToStart) && !Prefs::Has(LiveOpsKeys::kRenewNumberToStart)) return;
  // With 12 levels completed and a configured minimum of 10, max(13, 10) asks for 13 and the
  // variable below becomes 12. With 3 completed, the minimum wins: 10 and 9.
  const int needed = std::max(LevelOrder::instance->CountCompletedLevels() + 1, EventSettings().numberToStartEvent);
  Prefs::SetInt(LiveOpsKeys::kNumberToStart, needed);
  Constants::LiveOpsKeyVariable = needed - 1;
  Prefs::Delete(LiveOpsKeys::kRenewNumberToStart);
}

void RestoreWorkdayState(WorkdayState state) {
  // Any other stored value leaves the constant as it is.
  if (Prefs::GetString(LiveOpsKeys::kWorkdayEvent) == LiveOpsKeys::kInProgress)
    Constants::liveOpsWorkdayEventState = state;
}

}  // namespace

void LiveOpsSchedule::Describe(ClassInfo<LiveOpsSchedule>& info) {
  info.Operation("TryActivateLiveOps", &LiveOpsSchedule::TryActivateLiveOps)
      .Operation("OptedInLiveOpsEvent", &LiveOpsSchedule::OptedInLiveOpsEvent);
}

void LiveOpsSchedule::LiveOpsRemoteConfigLoaded() {
  Log::Info("LiveOpsRemoteConfigLoaded");
  liveOpsRemoteConfigLoaded = true;
  TryActivateLiveOps();
}

void LiveOpsSchedule::LiveOpsPlayerLoggedIn() {
  Log::Info("LiveOpsPlayerLoggedIn");
  liveOpsPlayerLoggedIn = true;
  TryActivateLiveOps();
}

void LiveOpsSchedule::TryActivateLiveOps() {
  Log::Info("<color=cyan>LIVEOPS, TryActivateLiveOps {} {}</color>", liveOpsRemoteConfigLoaded, liveOpsPlayerLoggedIn);
  // Configuration and sign-in can arrive in either order; the earlier one stops here and the later
  // one gets through.
  if (!liveOpsRemoteConfigLoaded || !liveOpsPlayerLoggedIn || !LiveOpsController::instance) return;
  for (const LiveOpsField& event : LiveOpsController::instance->liveOpsSettings->field.liveOpsList) {
    if (event.eventActive) CheckLiveOps();
  }
}

void LiveOpsSchedule::CheckLiveOps() {
  Log::Info("LIVEOPS, CHECK LIVE OPS STATE UCITAVA DATABASE KEY : {}", Prefs::GetString(LiveOpsKeys::kTable));
  if (!Prefs::Has(LiveOpsKeys::kTable)) return SetupNewEvent();
  // Needed before either branch: the table's path is built from eventName and databaseKey, which
  // are empty after a restart.
  RestoreJoinedEvent();
  if (HasOldEventExpired()) {
    OldEventExpired();
  } else {
    OldEventStillGoingOn();
  }
}

void LiveOpsSchedule::RestoreJoinedEvent() {
  databaseKey = Prefs::GetString(LiveOpsKeys::kTable);
  eventName = Prefs::GetString(LiveOpsKeys::kEventName);
  Constants::LiveOpsEventStartTime = StoredOrNow(LiveOpsKeys::kStart);
  Constants::LiveOpsEventEndTime = StoredOrNow(LiveOpsKeys::kEnd);
}

bool LiveOpsSchedule::HasOldEventExpired() {
  const Moment end = StoredOrNow(LiveOpsKeys::kEnd);
  return end <= Clock::UtcNow();
}

void LiveOpsSchedule::OldEventExpired() {
  RestoreWorkdayState(WorkdayState::ShouldPickUpReward);
  Log::Info("LIVEOPS, ZAVRSEN EVENT DOK JE BIO VAN IGRE");
  LoadUsersFromDatabase(loadUsersOrigin::LiveOpsOldFinish);
}

void LiveOpsSchedule::OldEventStillGoingOn() {
  Log::Info("LIVEOPS, STARI EVENT TRAJE I DALJE");
  // Set before the request goes out, so the state is in place when the load's callback reaches the
  // controller.
  RestoreWorkdayState(WorkdayState::InProgress);
  LoadUsersFromDatabase(loadUsersOrigin::LiveOpsOldContinue);
}

void LiveOpsSchedule::SetupNewEvent() {
  Log::Info("<color=white>LIVEOPS, ********** SetupNewEvent ************** </color>");
  const Moment now = Clock::UtcNow();
  // The one-second shift matches the start time set in SetUpLiveOpsDateTimeVars, from which
  // RememberTable works out the stored window end. Both sides of the comparison below thus start
  // from a moment one second behind the clock.
  const LiveOpsCalendar today(EventSettings(), now), window(EventSettings(), now - 1s);

  // A player takes part once in each window.
  if (const Moment end = window.GetDBEventEndTime();
      Prefs::GetString(LiveOpsKeys::kWindowEnd) == BinaryDateString::From(end, DateKind::Utc)) {
    const double seconds = SecondsBetween(now, end);
    Log::Info(
        "<color=white>LIVEOPS, SetupNewEvent NE POKRECI NOVI EVENT - ISTO VREME KRAJA PRETHODNOG EVENT-a : {} | "
        "START LIVE OPS IN : {}</color>",
        MomentText(end), seconds + kWaitMarginSeconds);
    return TryToStartAfterSomeTime(seconds);
  }
  // A length equal to the closing time is refused too. With 45 minutes against a closing time of
  // 60, the wait is 2700 seconds plus the margins.
  if (const auto length = today.GetEventLength(); length <= ClosingTime()) {
    const double seconds = SecondsBetween(now, now + length);
    Log::Info("LIVEOPS, SetupNewEvent UPAO U OFFSET, ISPITAJ KAD SE ZAVRSI EVENT U KOJI NE MOZE DA UDJE ZA :{}",
              seconds);
    return TryToStartAfterSomeTime(seconds);
  }

  // Must be set before the routine at the end runs, which copies it and builds the event's path
  // from it.
  eventName = window.LiveOpsEventName();
  Constants::liveOpsWorkdayEventState = today.IsWorkdayEvent() ? WorkdayState::CanStart : WorkdayState::Undetermined;
  RenewLevelRequirement();
  window.SetValueABTest();
  Run(SetupEventNameOnFirestore());
}

// Makes sure the event has a document, then enables the event. The database is asked only when the
// stored name differs from the current one, ignoring case. A failed lookup ends the routine before
// the name is stored or the event enabled, so the next attempt looks again.
Routine LiveOpsSchedule::SetupEventNameOnFirestore() {
  Log::Info("<color=white>LIVEOPS, ********* PATH : {} ***********</color>", GetRootCollectionName());
  // A copy, so that the name stored after the waits is the one that was looked up, even if
  // eventName changes meanwhile.
  const std::string name = eventName;
  if (!EqualIgnoringCase(Prefs::GetString(LiveOpsKeys::kEventName), name)) {
    const DocumentPath path = EventPath();
    const auto found = Database().Get(path);
    co_await found;
    if (Failed(found, "look the event up")) co_return;
    const bool exists = found.Result().exists;
    Log::Info("<color=white>LIVEOPS, ********* DocumentReference {} {} ***********</color>", name,
              exists ? "POSTOJI" : "NE POSTOJI");
    if (!exists) {
      const auto written = Database().Set(path);
      co_await written;
      if (!Failed(written, "record the event")) {
        Log::Info("<color=white>LIVEOPS, ********* {} ne postoji i dodat je empty ***********</color>", name);
      }
    }
    Prefs::SetString(LiveOpsKeys::kEventName, name);
  }
  LiveOpsController::instance->LiveOpsEnabled();
}

void LiveOpsSchedule::OptedInLiveOpsEvent() {
  // A second press while the invitation closes would seat the player at two tables.
  if (joining.IsRunning() || Prefs::Has(LiveOpsKeys::kTable)) return;
  Log::Info("LIVEOPS, OPTED IN LIVE OPS EVENT - ADD USERS");
  LiveOpsController::instance->EnableLoader();
  LiveOpsController::instance->OptedInLOEvent();
  Prefs::Delete(LiveOpsKeys::kOptOut);
  // The dates come before the join, because RememberTable computes the window's end from
  // LiveOpsEventStartTime.
  SetUpLiveOpsDateTimeVars();
  // The handle covers the time until RememberTable stores the table key; from then on the key
  // itself blocks a second press.
  joining = Run(JoinTable());
}

void LiveOpsSchedule::SetUpLiveOpsDateTimeVars() {
  const Moment now = Clock::UtcNow();
  const auto length = LiveOpsCalendar(EventSettings(), now).LengthForPlayer();
  Constants::LiveOpsEventStartTime = now - 1s;
  Constants::LiveOpsEventEndTime = now + length;
  // With a length of 120 minutes and a closing time of 30, the end lies 120 minutes ahead and the
  // final start 90.
  Constants::LiveOpsEventFinalStartTime = now + length - ClosingTime();
  BinaryDateString::Store(LiveOpsKeys::kStart, Constants::LiveOpsEventStartTime, DateKind::Utc);
  BinaryDateString::Store(LiveOpsKeys::kEnd, Constants::LiveOpsEventEndTime, DateKind::Utc);
  BinaryDateString::Store(LiveOpsKeys::kFinalStart, Constants::LiveOpsEventFinalStartTime, DateKind::Utc);
  Log::Error("EVENT SETUP : {}", length.count());
}

void LiveOpsSchedule::TryToStartAfterSomeTime(double seconds) {
  LiveOpsController::instance->LiveOpsDisabled();
  // For a window that ends in 600 seconds this passes 605, and StartLiveOpsIn adds one more, so
  // the next look comes after 606.
  StartLiveOpsIn(seconds + kWaitMarginSeconds);
}

void LiveOpsSchedule::StartLiveOpsIn(double seconds) {
  // Drops the call already waiting, so that repeated checks leave one pending look instead of
  // several.
  CancelCall("TryActivateLiveOps");
  CallAfter("TryActivateLiveOps", seconds + 1, &LiveOpsSchedule::TryActivateLiveOps);
}

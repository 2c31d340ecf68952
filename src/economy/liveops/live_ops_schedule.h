// When there is a live event, which one it is, when the player's own ends, and when to look again.
#pragma once

#include "economy/liveops/live_ops_tables.h"

/// Nothing starts before the remote configuration is settled and the player has signed in.
class LiveOpsSchedule : public LiveOpsTables {
 public:
  static void Describe(ClassInfo<LiveOpsSchedule>& info);

  void LiveOpsRemoteConfigLoaded();
  void LiveOpsPlayerLoggedIn();
  void TryActivateLiveOps();
  /// The player joins the current event.
  void OptedInLiveOpsEvent();

 private:
  void CheckLiveOps();
  static bool HasOldEventExpired();
  void OldEventExpired();
  void OldEventStillGoingOn();
  void RestoreJoinedEvent();
  void SetupNewEvent();
  Routine SetupEventNameOnFirestore();
  static void SetUpLiveOpsDateTimeVars();
  void TryToStartAfterSomeTime(double seconds);
  void StartLiveOpsIn(double seconds);

  bool liveOpsRemoteConfigLoaded = false;
  bool liveOpsPlayerLoggedIn = false;
  RoutineHandle joining;
};

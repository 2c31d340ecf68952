// The template of one reminder. It keeps the reminder out of the player's night.
#pragma once

#include <string>

#include "engine/assets/asset.h"

class NotificationSO : public Asset {
 public:
  static void Describe(ClassInfo<NotificationSO>& info);

  /// One that would fire between 22:00 and 08:00 moves to the morning, later for each category scheduled before it.
  static int GetActualSecondsToNotification(int secondsUntilNotification);
  void ScheduleNotificationWithPresetText(const std::string& title, const std::string& body,
                                          int secondsUntilNotif) const;

 private:
  std::string notifName;
  /// Those from 100 to 119 may carry a reward.
  int notifId = 0;
  int icoIndex = 0;
  bool dontPostponeNotification = false;
};

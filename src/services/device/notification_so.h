// The template of one reminder. It keeps the reminder out of the player's night.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/geometry.h"

class ScriptableText;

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
  // The reminders that are planned bring their own texts; the sender ignores the pictures and sounds.
  Ref<ScriptableText> notifTitleText, notifBodyText;
  std::vector<Ref<ScriptableText>> titleTexts, bodyTexts;
  int icoIndex = 0;
  int bigImageIndex = -1;
  int soundIndex = 0;
  Color notifColor;
  bool dontPostponeNotification = false;
};

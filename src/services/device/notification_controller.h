// Sends the game's reminders to the device's notification service, on one channel.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "platform/device/notification_center.h"

class NotificationController : public Component {
 public:
  static inline Instance<NotificationController> instance;

  static void Describe(ClassInfo<NotificationController>& info);
  void OnCreate() override;
  void OnPause(bool paused) override;

  void ScheduleNotification(const std::string& notifText, int notif_id_forImage, std::int64_t secondsUntilNotif,
                            int notifId_xml) const;
  static void CancelAllNotif();
  static NotificationStatus CheckStatus(int id);
  /// Its id in decimal, or "no_notification".
  static std::string GetInfoOfNotificationWhichOpenedTheApp();
  static void RequestPermission();

 private:
  Color notifColor;
};

/// Registers the channel.
class NotificationInit : public Component {
 public:
  void OnStart() override;
};

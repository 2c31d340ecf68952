/*
 * Turns the template of a reminder into a scheduled notification and shifts its delay out of the
 * player's night. ScheduleNotificationWithPresetText settles the delay, then hands body, icon
 * index and id to NotificationController. The shift reads the category count kept by
 * NotificationsManager, so the planner has to raise that count between categories for the morning
 * times to differ.
 */
#include "services/device/notification_so.h"

#include "engine/assets/describe.h"
#include "services/device/notification_controller.h"
#include "services/device/notifications_manager.h"
#include "ui/localization/scriptable_text.h"

REGISTER_CLASS(NotificationSO, Asset);

namespace {

using namespace std::chrono_literals;

constexpr int kShortestDelaySeconds = 60;
constexpr auto kDayStarts = 8h;
constexpr auto kDayEnds = 22h;
constexpr auto kMorningTime = 8h + 1min;
constexpr auto kMorningSpacing = 20min;

}  // namespace

void NotificationSO::Describe(ClassInfo<NotificationSO>& info) {
  info.Field("notifName", &NotificationSO::notifName)
      .Field("notifId", &NotificationSO::notifId)
      .Field("notifTitleText", &NotificationSO::notifTitleText)
      .Field("notifBodyText", &NotificationSO::notifBodyText)
      .Field("icoIndex", &NotificationSO::icoIndex)
      .Field("bigImageIndex", &NotificationSO::bigImageIndex)
      .Field("soundIndex", &NotificationSO::soundIndex)
      .Field("notifColor", &NotificationSO::notifColor)
      .Field("dontPostponeNotification", &NotificationSO::dontPostponeNotification)
      .Field("titleTexts", &NotificationSO::titleTexts)
      .Field("bodyTexts", &NotificationSO::bodyTexts);
}

int NotificationSO::GetActualSecondsToNotification(int secondsUntilNotification) {
  const std::chrono::seconds delay(secondsUntilNotification);
  // Local time, because day and night are meant as the player sees them.
  const auto fires = std::chrono::floor<std::chrono::seconds>(Clock::LocalNow()) + delay;
  const auto timeOfDay = fires - std::chrono::floor<std::chrono::days>(fires);
  if (timeOfDay >= kDayStarts && timeOfDay < kDayEnds) return secondsUntilNotification;

  const auto morning = kMorningTime + kMorningSpacing * *NotificationsManager::numberOfScheduledNotifications;
  // `delay - timeOfDay` leads to the midnight before the firing time; the morning offset counts
  // from there, plus a day if it is already 22:00 or later. At 20:00 with a delay of 3 hours it
  // would fire at 23:00, so 3h - 23h + 8h01 + 24h = 12h01, which is 08:01. With two categories
  // counted before it, that becomes 08:41.
  return static_cast<int>((delay - timeOfDay + morning + (timeOfDay >= kDayEnds ? 24h : 0h)).count());
}

void NotificationSO::ScheduleNotificationWithPresetText(const std::string& title, const std::string& body,
                                                        int secondsUntilNotif) const {
  // The minimum of a minute holds only for reminders that may be postponed: a delay of 5 becomes
  // 60 and is then checked against the night, but stays 5 when dontPostponeNotification is set.
  const int seconds = dontPostponeNotification
                          ? secondsUntilNotif
                          : GetActualSecondsToNotification(std::max(secondsUntilNotif, kShortestDelaySeconds));
  Log::Info("<color=white>ScheduleNotification: title : {} body : {} za : {} sekundi</color>", title, body, seconds);
  NotificationController::instance->ScheduleNotification(body, icoIndex, seconds, notifId);
}

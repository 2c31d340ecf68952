/*
 * Wraps the platform's notification center for the game: it posts timed notifications on one
 * channel, reports their status and clears them when the player returns. NotificationInit
 * registers the channel under the same kChannel that ScheduleNotification puts in each message, so
 * the two stay in step. A single controller lives on across scenes; on resume it logs the state of
 * the notifications and puts off the clearing by one step.
 */
#include "services/device/notification_controller.h"

#include "engine/assets/describe.h"
#include "platform/platform.h"

REGISTER_CLASS(NotificationController, Component);
REGISTER_CLASS(NotificationInit, Component);

namespace {

constexpr const char* kChannel = "marrowby_orvanel";
constexpr int kHighImportance = 4;
// Inclusive end of the ids logged on resume; higher ids, such as the reward ids from 100, are sent
// and cleared like the others but do not appear in that log.
constexpr int kLastLoggedId = 33;

NotificationCenter& Center() { return Platform::Get().notifications; }

}  // namespace

void NotificationController::Describe(ClassInfo<NotificationController>& info) {
  info.Field("notifColor", &NotificationController::notifColor)
      .Operation("RequestPermission", &NotificationController::RequestPermission);
}

void NotificationController::OnCreate() {
  // A second copy destroys itself before it touches `instance`, so the static keeps pointing at
  // the first one.
  if (instance) return object->Destroy();
  instance = this;
  object->KeepAcrossScenes();
}

void NotificationController::OnPause(bool paused) {
  // Withdraws a clearing still queued from the last resume; if it ran after the pause, it would
  // wipe the reminders planned as the player leaves.
  if (paused) return CancelCall("CancelAllNotif");
  for (int id = 0; id <= kLastLoggedId; ++id) Log::Debug("Notification {} is {}", id, EnumName(CheckStatus(id)));
  if (const auto& opener = Center().OpenedWith()) {
    Log::Info("Opened by notification {} ({}): {}: {}", opener->id, opener->number, opener->title, opener->text);
  }
  // In the next step, so that the menu's check for a reward comes first wherever the two lie in the scene.
  CallAfter("CancelAllNotif", 0, &NotificationController::CancelAllNotif);
}

void NotificationController::ScheduleNotification(const std::string& notifText, int /*notif_id_forImage*/,
                                                  std::int64_t secondsUntilNotif, int notifId_xml) const {
  Log::Info("NotificationTag, ScheduleNotification: {} t: {}", notifText, secondsUntilNotif);
  // The same number serves as `id`, by which CheckStatus finds the notification later, and as
  // `number`, which OnPause logs for the opener.
  Center().Send({.id = notifId_xml,
                 .channel = kChannel,
                 .title = Device::kProductName,
                 .text = notifText,
                 .smallIcon = "icon_small",
                 .fireTime = Clock::UtcNow() + std::chrono::seconds(secondsUntilNotif),
                 .color = notifColor,
                 .number = notifId_xml});
  Log::Info("NotificationTag, Send Notif : {}", notifId_xml);
}

void NotificationController::CancelAllNotif() { Center().CancelAll(); }

NotificationStatus NotificationController::CheckStatus(int id) { return Center().Status(id); }

std::string NotificationController::GetInfoOfNotificationWhichOpenedTheApp() {
  if (const auto& opener = Center().OpenedWith()) return std::to_string(opener->id);
  Log::Info("NotificationTag, no received notification found!!!");
  return "no_notification";
}

void NotificationController::RequestPermission() {
  if (!Center().HasPermission()) Log::Info("The permission to post notifications is refused");
}

void NotificationInit::OnStart() {
  Center().RegisterChannel({kChannel, Device::kProductName, "Generic notifications", kHighImportance});
}

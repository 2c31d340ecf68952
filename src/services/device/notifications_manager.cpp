/*
 * Plans four categories of reminders when the game is paused, and grants a reward when one of them
 * has reopened it. A pause runs the schedulers in a fixed order and raises a shared count that
 * spreads the postponed ones over the morning; a resume resets that state and cancels everything
 * one step later. CheckRewardedNotification belongs before that cancel, since it looks at
 * delivered notifications. Reward types still to be granted wait as one string in Prefs, so that
 * closing one reward dialog can lead to the next.
 */
#include "services/device/notifications_manager.h"

#include "economy/shop/wheel/spin_the_wheel_controller.h"
#include "economy/wallet/economy_manager.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "services/device/emojis.h"
#include "services/device/notification_controller.h"
#include "services/device/notification_so.h"
#include "ui/dialogs/ui_manager.h"
#include "ui/localization/scriptable_text.h"

REGISTER_CLASS(NotificationsManager, Component);

namespace {

constexpr const char* kClickedKey = "RewardNotifClicked";
constexpr const char* kChurnCountKey = "churn_notif_reward";

constexpr const char* kChurn = "churn_notif_1";
constexpr const char* kFreeCoins = "free_coins_notif_1";
constexpr const char* kFreeHints = "free_hints_notif_1";
// The keys are text because the opener's id is reported as text. Ids 100 to 102 share one type,
// whose prize depends on a stored count and not on the id. An id inside the reward range but
// absent here, such as 103, grants nothing.
const std::map<std::string, const char*> kRewardTypesById = {
    {"100", kChurn}, {"101", kChurn}, {"102", kChurn}, {"117", kFreeCoins}, {"118", kFreeHints}};
constexpr int kFirstRewardId = 100, kLastRewardId = 119;
constexpr double kSecondsBetweenRewards = 0.5;

constexpr int kEngagementDays = 3;
constexpr int kEngagementEmojiSet = 0, kDailyEmojiSet = 2;
constexpr int kFirstReminderHours = 24, kLaterReminderHours = 72, kLapsedReminders = 6;
constexpr int kFreeCoinsAfterLevel = 10, kFreeCoinsMinutes = 5;
constexpr int kFirstFreeHintsLevel = 5, kLastFreeHintsLevel = 9;

/// When to remind of the wheel, in hours from now.
std::vector<int> DailyReminderHours(double hoursSinceFreeSpin) {
  if (hoursSinceFreeSpin < kLaterReminderHours) {
    const bool isFresh = hoursSinceFreeSpin < kFirstReminderHours;
    // A negative value means that the free spin is still to come; it counts as 0, so the first
    // reminder is then 24 hours from now.
    const int first =
        RoundToInt((isFresh ? kFirstReminderHours : kLaterReminderHours) - std::max(hoursSinceFreeSpin, 0.0));
    // Both times aim at fixed ages of the free spin. At 10 hours the result is 14 and 62, which
    // are ages 24 and 72; at 30 hours it is 42 and 114, which are ages 72 and 144.
    return {first, first + kLaterReminderHours - (isFresh ? kFirstReminderHours : 0)};
  }
  std::vector<int> hours;
  // Once the spin has waited 72 hours or more, its age no longer matters: the reminders come 72,
  // 144 and so on up to 432 hours from now.
  for (int count = 1; count <= kLapsedReminders; ++count) hours.push_back(count * kLaterReminderHours);
  return hours;
}

// Removes the first occurrence of `type` and tells whether there was one, so that a granted reward
// is gone from the string that is stored for the next round.
bool Take(std::string& types, std::string_view type) {
  const std::size_t place = types.find(type);
  if (place != std::string::npos) types.erase(place, type.size());
  return place != std::string::npos;
}

}  // namespace

void NotificationsManager::Describe(ClassInfo<NotificationsManager>& info) {
  info.Field("secondsInADay", &NotificationsManager::secondsInADay)
      .Field("secondsInAnHour", &NotificationsManager::secondsInAnHour)
      .Field("secondsInAMinute", &NotificationsManager::secondsInAMinute)
      .Field("engagementNotificationTexts", &NotificationsManager::engagementNotificationTexts)
      .Field("engagementNotifications", &NotificationsManager::engagementNotifications)
      .Field("dailyRewardNotificationTexts", &NotificationsManager::dailyRewardNotificationTexts)
      .Field("dailyRewardNotifications", &NotificationsManager::dailyRewardNotifications)
      .Field("freeCoinsNotificationTexts", &NotificationsManager::freeCoinsNotificationTexts)
      .Field("freeCoinsNotifications", &NotificationsManager::freeCoinsNotifications)
      .Field("freeHintsNotificationTexts", &NotificationsManager::freeHintsNotificationTexts)
      .Field("freeHintsNotifications", &NotificationsManager::freeHintsNotifications)
      .Field("churnReward1", &NotificationsManager::churnReward1)
      .Field("churnReward2", &NotificationsManager::churnReward2)
      .Field("freeCoinsReward1", &NotificationsManager::freeCoinsReward1)
      .Field("freeHintsReward1", &NotificationsManager::freeHintsReward1)
      .Operation("CheckAndScheduleAllNotifications", &NotificationsManager::CheckAndScheduleAllNotifications)
      .Operation("CancelNotifications", &NotificationsManager::CancelNotifications)
      .Operation("RewardedNotificationClicked", &NotificationsManager::RewardedNotificationClicked);
}

void NotificationsManager::Validate() {
  // ScheduleDailyReward steps through the templates without a bounds check, one for each planned
  // hour, so a list shorter than the longest plan would be read past its end.
  if (std::ssize(dailyRewardNotifications) < kLapsedReminders) throw ContentError("dailyRewardNotifications needs six");
}

void NotificationsManager::OnPause(bool paused) {
  if (paused) {
    // A cancel still queued from a brief resume would otherwise delete the reminders planned on
    // the next line.
    CancelCall("CancelNotifications");
    // A repeated pause with no resume in between keeps the first plan.
    if (!std::exchange(didSchedule, true)) CheckAndScheduleAllNotifications();
    return;
  }
  numberOfScheduledNotifications = 0;
  didSchedule = false;
  // In the next step, so that the menu's check for a reward comes first wherever the two lie in the scene.
  CallAfter("CancelNotifications", 0, &NotificationsManager::CancelNotifications);
}

void NotificationsManager::CheckAndScheduleAllNotifications() {
  if (!Constants::notificationsEnabled) return;
  numberOfScheduledNotifications = 0;
  // The order sets the morning slots: the count rises after each category, even one that sent
  // nothing. Postponed reminders thus land at 08:01 for engagement, 08:21 for the wheel, 08:41 for
  // free coins and 09:01 for free hints.
  for (const auto schedule : {&NotificationsManager::ScheduleEngagement, &NotificationsManager::ScheduleDailyReward,
                              &NotificationsManager::ScheduleFreeCoins, &NotificationsManager::ScheduleFreeHints}) {
    (this->*schedule)();
    ++*numberOfScheduledNotifications;
  }
}

void NotificationsManager::ScheduleEngagement() {
  engagementNotifications.at(0)->ScheduleNotificationWithPresetText(
      "", DrawText(engagementNotificationTexts, kEngagementEmojiSet), kEngagementDays * secondsInADay);
}

void NotificationsManager::ScheduleDailyReward() {
  // Fractional hours since the next free spin became available, negative while that moment lies
  // ahead.
  const std::chrono::duration<double, std::ratio<3600>> sinceFreeSpin =
      Clock::LocalNow() - SpinTheWheelController::instance->GetTimeOfNextAvailableFreeSpin();
  auto reminder = dailyRewardNotifications.begin();
  for (const int hours : DailyReminderHours(sinceFreeSpin.count())) {
    const std::string text = DrawText(dailyRewardNotificationTexts, kDailyEmojiSet);
    (*reminder++)->ScheduleNotificationWithPresetText("", text, hours * secondsInAnHour);
  }
}

void NotificationsManager::ScheduleFreeCoins() {
  const bool isShort = EconomyManager::instance->inventory->coinsBalance <= Constants::freeCoinsNotifLimit;
  if (!isShort || LevelOrder::instance->activeLevelIndex <= kFreeCoinsAfterLevel) return;
  // Reached only when the balance and level tests have passed, so a player who does not qualify
  // leaves the key untouched.
  if (!Prefs::Claim("freeCoinsNotifUsed", "asd")) return;
  freeCoinsNotifications.at(0)->ScheduleNotificationWithPresetText("", freeCoinsNotificationTexts.at(0)->textData,
                                                                   kFreeCoinsMinutes * secondsInAMinute);
}

void NotificationsManager::ScheduleFreeHints() {
  const UserInventory& wallet = *EconomyManager::instance->inventory;
  const int level = LevelOrder::instance->startedLevelIndex;
  // Both must have run out: a player with no coins but one hint left gets no reminder. The level
  // test below includes 5 and 9, and goes by the started level where the coins reminder goes by
  // the active one.
  const bool isShort = wallet.coinsBalance <= Constants::oneHintPrice && wallet.hintsBalance <= 0;
  if (!isShort || level < kFirstFreeHintsLevel || level > kLastFreeHintsLevel) return;
  if (!Prefs::Claim("freeHintsNotifUsed", "asd")) return;
  freeHintsNotifications.at(0)->ScheduleNotificationWithPresetText("", freeHintsNotificationTexts.at(0)->textData,
                                                                   secondsInAMinute);
}

std::string NotificationsManager::DrawText(const Texts& texts, int firstEmojiSet) const {
  const int index = Rng().Range(0, static_cast<int>(texts.size()));
  // An empty list makes `at` throw, so content needs at least one text for each list drawn from.
  const std::string& text = texts.at(index)->textData;
  if (index != 1 && index != 2) return text;
  const Emojis& emojis = *Emojis::emojisInstance;
  // For the wheel, whose first set is 2, text 1 takes set 2 and text 2 takes set 3.
  const int set = firstEmojiSet + index - 1;
  return emojis.VratiEmotikonePreNotifikacije(set) + text + emojis.VratiEmotikonePosleNotifikacije(set);
}

void NotificationsManager::CancelNotifications() { NotificationController::CancelAllNotif(); }

NotificationStatus NotificationsManager::CheckStatus(int id) const {
  const NotificationStatus status = NotificationController::CheckStatus(id);
  Log::Debug("NotificationTag, sa ID: {} je {}", id, EnumName(status));
  return status;
}

std::string NotificationsManager::GetInfoOfNotificationWhichOpenedTheApp() const {
  return NotificationController::GetInfoOfNotificationWhichOpenedTheApp();
}

void NotificationsManager::CheckRewardedNotification() {
  bool hasDeliveredNotif = false;
  for (int id = kFirstRewardId; id <= kLastRewardId; ++id) {
    // `|=` does not short-circuit, so the status of each id in the range is logged even after a
    // hit.
    hasDeliveredNotif |= CheckStatus(id) == NotificationStatus::Delivered;
  }
  // The opener is asked for only if a reward reminder was delivered; an answer such as
  // "no_notification" is not in the map and grants nothing.
  const std::string opener = hasDeliveredNotif ? GetInfoOfNotificationWhichOpenedTheApp() : "";
  if (kRewardTypesById.contains(opener)) RewardedNotificationClicked(kRewardTypesById.at(opener));
  CancelNotifications();
}

// Handles one type a call and stores the rest. "churn_notif_1free_coins_notif_1" grants the churn
// reward and leaves "free_coins_notif_1" for the next round. The flag is cleared first and only
// Grant sets it again, so a string without a known type ends the chain.
void NotificationsManager::RewardedNotificationClicked(std::string type) {
  serial_rewards = false;
  if (Take(type, kChurn)) {
    GrantChurnReward();
  } else if (Take(type, kFreeCoins)) {
    Grant(freeCoinsReward1);
  } else if (Take(type, kFreeHints)) {
    Grant(freeHintsReward1);
  }
  Prefs::SetString(kClickedKey, type);
}

void NotificationsManager::GrantChurnReward() {
  const int count = Prefs::GetInt(kChurnCountKey, 1);
  // The first time gives churnReward1, the second churnReward2; from the third on no dialog opens
  // and the chain stops.
  if (count == 1 || count == 2) Grant(count == 1 ? churnReward1 : churnReward2);
  // Stores the default as well, so that Add has a value to raise: after the first reward the key
  // holds 2.
  Prefs::SetInt(kChurnCountKey, count);
  Prefs::Add(kChurnCountKey, 1);
}

void NotificationsManager::Grant(Ref<RewardableItem> reward) {
  serial_rewards = true;
  // Both statics are set before the event is raised, so its handlers find this reward and no item
  // left from a purchase.
  Constants::purchasableItemStatic = nullptr;
  Constants::rewardableItemStatic = reward;
  UIManager::showDialog.Raise(DialogIDs::RewardDialog);
}

void NotificationsManager::RewardDialogClosed() {
  // Closing again within the half second restarts the wait instead of leaving two checks queued,
  // which could open two rewards at once.
  CancelCall("CheckForNextReward");
  CallAfter("CheckForNextReward", kSecondsBetweenRewards, &NotificationsManager::CheckForNextReward);
}

void NotificationsManager::CheckForNextReward() {
  if (serial_rewards) RewardedNotificationClicked(Prefs::GetString(kClickedKey));
}

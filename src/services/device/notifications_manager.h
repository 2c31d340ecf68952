// Plans the reminders when the player leaves, and hands over the reward of the one that brought them back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/device/notification_center.h"

class NotificationSO;
class RewardableItem;
class ScriptableText;

class NotificationsManager : public Component {
 public:
  static inline Instance<NotificationsManager> instance;
  /// The categories planned so far in this round.
  static inline Static<int> numberOfScheduledNotifications;

  static void Describe(ClassInfo<NotificationsManager>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override { numberOfScheduledNotifications = 0; }
  void OnPause(bool paused) override;

  void CheckAndScheduleAllNotifications();
  void CancelNotifications();
  NotificationStatus CheckStatus(int id) const;
  std::string GetInfoOfNotificationWhichOpenedTheApp() const;

  /// Opens the reward dialog if a reminder with a reward opened the game, and then cancels all reminders.
  void CheckRewardedNotification();
  void RewardedNotificationClicked(std::string type);
  void RewardDialogClosed();

 private:
  using Texts = std::vector<Ref<ScriptableText>>;
  using Templates = std::vector<Ref<NotificationSO>>;

  void ScheduleEngagement();
  void ScheduleDailyReward();
  void ScheduleFreeCoins();
  void ScheduleFreeHints();
  /// Texts 1 and 2 of a list get the emoji sets `firstEmojiSet` and the one after it.
  std::string DrawText(const Texts& texts, int firstEmojiSet) const;
  void GrantChurnReward();
  void Grant(Ref<RewardableItem> reward);
  void CheckForNextReward();

  int secondsInADay = 86400, secondsInAnHour = 3600, secondsInAMinute = 60;
  Texts engagementNotificationTexts, dailyRewardNotificationTexts, freeCoinsNotificationTexts,
      freeHintsNotificationTexts;
  Templates engagementNotifications, dailyRewardNotifications, freeCoinsNotifications, freeHintsNotifications;
  Ref<RewardableItem> churnReward1, churnReward2, freeCoinsReward1, freeHintsReward1;

  bool didSchedule = false;
  /// Another reward may follow the one that is on screen.
  bool serial_rewards = false;
};

/*
 * Checks when reminders would fire, which ids are planned and what emoji go with the text. Planned
 * schedules everything anew, reads back the notifications.sent preference and turns each fire time
 * into hours from now, so that a case moves the clock or the wallet and then compares maps. Clock
 * moves add up within a case, and the expected hours depend on their order.
 */
#include <nlohmann/json.hpp>

#include "economy/shop/wheel/spin_the_wheel_controller.h"
#include "economy/wallet/economy_manager.h"
#include "level/level_order.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "services/device/emojis.h"
#include "services/device/notification_so.h"
#include "services/device/notifications_manager.h"
#include "support/game_test.h"

using namespace std::chrono_literals;

namespace {

class Reminders : public GameTest {
 protected:
  using Plan = std::map<int, double>;

  void SetUp() override { Play("level 3.2"); }

  /// Moves the date so that it is this time of day, at least a day on.
  static void SkipTo(std::chrono::seconds timeOfDay) {
    // Rounding up to whole days gives the coming midnight: at 15:00, a time of 12h means a skip of
    // 9 + 12 = 21 hours. The extra millisecond lands just past the wanted time, not just before
    // it.
    Clock::Skip(SecondsBetween(Clock::LocalNow(), std::chrono::ceil<std::chrono::days>(Clock::LocalNow()) + timeOfDay) +
                0.001);
  }

  /// Whole minutes from now, in hours, by id.
  static Plan Planned() {
    NotificationsManager::instance->CancelNotifications();
    NotificationsManager::instance->CheckAndScheduleAllNotifications();
    Plan plan;
    for (const auto& sent : nlohmann::json::parse(Prefs::GetString("notifications.sent"))) {
      const Moment fires = BinaryDateString::Parse(sent["fireTime"].get<std::string>()).value();
      // Rounding to minutes first makes whole hours exact, so the maps can be compared with ==:
      // 259,199.7 seconds become 4,320 minutes and then 72.
      plan[sent["id"]] = std::round(SecondsBetween(Clock::UtcNow(), fires) / 60) / 60;
    }
    return plan;
  }
};

TEST_F(Reminders, TheNightIsKeptQuiet) {
  SkipTo(12h);
  // Seen from noon, 9h59 is 21:59 and stays, while 10h is 22:00 and moves to 08:01. Each category
  // before it adds 20 minutes, so two make 08:41. 20h is 08:00 and stays, even with three before
  // it.
  const struct {
    std::chrono::seconds delay;
    int categoriesBefore;
    std::chrono::seconds actual;
  } cases[] = {{9h + 59min, 0, 9h + 59min},
               {10h, 0, 20h + 1min},
               {11h + 10min, 2, 20h + 41min},
               {19h + 59min, 1, 20h + 21min},
               {20h, 3, 20h}};
  for (const auto& [delay, categoriesBefore, actual] : cases) {
    NotificationsManager::numberOfScheduledNotifications = categoriesBefore;
    EXPECT_EQ(NotificationSO::GetActualSecondsToNotification(delay.count()), actual.count()) << delay.count();
  }
}

TEST_F(Reminders, TheWheelsRemindersFollowItsFreeSpin) {
  SkipTo(0h);
  SpinTheWheelController::instance->FreeSpinUsed();
  Clock::Skip(9 * 3600);
  EXPECT_EQ(Planned(), (Plan{{100, 72}, {103, 24}, {104, 72}}));
  // It is now 17:00, five hours past due, and the times count from that moment: 24 - 5 = 19 and 72
  // - 5 = 67.
  Clock::Skip(8 * 3600);
  EXPECT_EQ(Planned(), (Plan{{100, 72}, {103, 19}, {104, 67}})) << "five hours after it came due";
  // At 29 hours past due the 24-hour mark is gone, which leaves 72 - 29 = 43 and 144 - 29 = 115.
  Clock::Skip(24 * 3600);
  EXPECT_EQ(Planned(), (Plan{{100, 72}, {103, 43}, {104, 115}}));
  // At 77 hours past due the 72-hour mark is gone too, and the plan counts from now in steps of 72
  // hours.
  Clock::Skip(48 * 3600);
  EXPECT_EQ(Planned(), (Plan{{100, 72}, {103, 72}, {104, 144}, {105, 216}, {106, 288}, {107, 360}, {108, 432}}));
}

TEST_F(Reminders, HelpIsOfferedOnceToAPlayerWhoIsShort) {
  UserInventory& wallet = *EconomyManager::instance->inventory;
  LevelOrder::instance->activeLevelIndex = 11;
  LevelOrder::instance->startedLevelIndex = 9;
  wallet.hintsBalance = 0;
  std::vector<std::pair<bool, bool>> offers;
  // 201 coins are one too many for an offer, 200 bring 117 and 0 brings 118. The second 0 shows
  // that neither offer is planned again.
  for (const int coins : {201, 200, 0, 0}) {
    wallet.coinsBalance = coins;
    const Plan plan = Planned();
    offers.emplace_back(plan.contains(117), plan.contains(118));
  }
  EXPECT_EQ(offers, (decltype(offers){{false, false}, {true, false}, {false, true}, {false, false}}));
}

TEST_F(Reminders, EmojiStandApartFromTheText) {
  EXPECT_EQ(Emojis::emojisInstance->VratiEmotikonePreNotifikacije(0), "🐈 ");
  EXPECT_EQ(Emojis::emojisInstance->VratiEmotikonePosleNotifikacije(0), "");
}

}  // namespace

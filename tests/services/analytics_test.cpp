/*
 * Checks which events the reporting controllers send to which service, and the session, earnings
 * and currency figures they keep between runs. Launch builds one controller and removes the
 * previous one, so launching the same component again plays the next run on the preferences left
 * behind. Events are read by channel, the main log when no name is given and "attribution" or
 * "social" otherwise, and each reading goes on from the last one of that channel.
 */
#include "platform/storage/binary_date_string.h"
#include "services/analytics/currency_conversation_helper.h"
#include "services/analytics/engagement_track_controller.h"
#include "services/analytics/user_earnings_controller.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Reporting : public ServicesTest {
 protected:
  /// Ends the one of an earlier call first, as a restart would.
  void Launch(const std::string& component, double secondsClosed = 0) {
    // The game loses focus and the old object is destroyed before the clock moves, so the closed
    // time passes with no controller running.
    engine.SetFocused(false);
    if (launched) launched->DestroyNow();
    Clock::Skip(secondsClosed);
    launched = Make(R"({"components": {")" + component + R"(": {}}})");
    Step(3);
  }

  // This is bound while the fixture is being built, so the base class must have created the
  // controller by then.
  EventLoggingController& analytics = *EventLoggingController::instance;
  Ref<SceneObject> launched;
};

TEST_F(Reporting, CoinEventsWaitForTheServicesAndNamesAreCleaned) {
  FirebaseCustomController::firebaseLogEnabled = false;
  analytics.CoinsSpent("hint", 100, 250);
  analytics.LogujFirebase("a b:c/d");
  // Spaces and colons become underscores and the slash is dropped, so "a b:c/d" turns into
  // "a_b_cd". The coin event is missing because it is held back while the services are off, unlike
  // the plain one.
  EXPECT_THAT(NewEvents(), ElementsAre("a_b_cd"));
  EXPECT_THAT(NewEvents("attribution"), IsEmpty());

  FirebaseCustomController::firebaseLogEnabled = true;
  analytics.CoinsSpent("hint", 100, 250);
  EXPECT_EQ(NewReports().at(0).At("values").ToJson(),
            R"({"location":"level_001","level_name":"Office_","level_index":1,"app_version":"1.2.3",)"
            R"("item_name":"hint","value":100,"previous_coins_balance":250})");
  EXPECT_THAT(NewEvents("attribution"), ElementsAre("spend_virtual_currency"));
}

TEST_F(Reporting, OnlyEarlyAndFifthLevelsReachTheOtherServices) {
  // Sent before FacebookController exists, this adds nothing to the three lists below.
  analytics.LogTutorialCompleted();
  Launch("FacebookController");
  for (const int level : {3, 7, 15}) {
    analytics.LogujFirebaseLevelCompleted("1.1", level, 0, 0, 0, 0, 0, 0, 0, true, 0, 0, "", "", "", "", "");
  }
  EXPECT_THAT(NewEvents(), ElementsAre("level_003_completed", "level_007_completed", "level_015_completed"));
  // Level 3 passes as an early level and 15 as a multiple of five; 7 is neither and stays in the
  // main log.
  EXPECT_THAT(NewEvents("attribution"), ElementsAre("level_3_completed", "level_15_completed"));
  EXPECT_THAT(NewEvents("social"),
              ElementsAre("app_activated", "fb_mobile_level_achieved", "fb_mobile_level_achieved"));
}

TEST_F(Reporting, RetentionAndPlayTimeAreSentOnce) {
  // The launches fall at about 0, 30, 40, 50 and 80 hours. Five of them give only two events, so a
  // launch that reaches no new mark stays silent.
  for (const int hoursClosed : {0, 30, 10, 10, 30}) Launch("EngagementTrackController", hoursClosed * 3600);
  EXPECT_THAT(NewEvents(), ElementsAre("day_1_login", "day_3_login"));

  Pass(599);
  // The 599 s of the run before are carried over the restart. The event is not there after one
  // more second but has come after five further ones, although neither run lasts 600 s by itself.
  Launch("EngagementTrackController");
  Pass(1);
  EXPECT_THAT(NewEvents(), IsEmpty());
  Pass(5);
  // Four levels are finished, yet the event for three comes once.
  for (int level = 0; level < 4; ++level) EngagementTrackController::instance->LevelFinished();
  EXPECT_THAT(NewEvents(), ElementsAre("time_spent_600_sec", "finished_3_levels_in_one_session"));
}

TEST_F(Reporting, RevenueFloorsArePassedStrictlyAndOnce) {
  Launch("UserEarningsController");
  UserEarningsController& earnings = *UserEarningsController::instance;
  UserEarningsController::addNewUserEarningsEvent.Raise(0.05f, true);
  EXPECT_THAT(NewEvents(), ElementsAre("ltv_total", "ltv_adrevenue"));
  EXPECT_FLOAT_EQ(earnings.getUserTotalEarningsInUsDollarsForLevelComplete(0), 0.05f);

  for (const float amount : {0.5f, 0.25f}) UserEarningsController::addNewUserEarningsEvent.Raise(amount, false);
  // The first total of 0.05 passed no floor, since reaching one exactly is not enough. 0.05 + 0.5
  // = 0.55 passes three at once, and 0.80 passes no further one, so only its total is sent.
  EXPECT_THAT(NewEvents(), ElementsAre("ltv_0005", "ltv_0010", "ltv_0050", "ltv_total", "ltv_total"));
  // Each call gives what came in since the one before: 0.5 + 0.25, without the 0.05 already taken.
  // The ads figure is read for the first time here and holds only the amount raised with true.
  EXPECT_FLOAT_EQ(earnings.getUserTotalEarningsInUsDollarsForLevelComplete(1), 0.75f);
  EXPECT_FLOAT_EQ(earnings.getUserAdsEarningsInUsDollarsForLevelComplete(1), 0.05f);
}

TEST_F(Reporting, AQuickRestartKeepsTheSessionAndTheEarlierTime) {
  Launch("UserEarningsController");
  Clock::Skip(100);
  // An absence of 20 s keeps the session and one of 40 s begins the second, which the restart
  // after 5 s then continues.
  Away(20);
  EXPECT_EQ(UserEarningsController::instance->GetSessionsCount(), 1);
  Away(40);
  Clock::Skip(10);
  Launch("UserEarningsController", 5);
  EXPECT_EQ(UserEarningsController::instance->GetSessionsCount(), 2);
  // 100 + 20 + 10 + 5 = 135: the short absences count as time spent, and the 40 s that ended a
  // session do not.
  EXPECT_NEAR(UserEarningsController::instance->GetTimeSpentInApplication(), 135, 0.5);
}

TEST_F(Reporting, RatesAreDownloadedOnceADayAndABrokenTableIsNotKept) {
  LoopbackServer server;
  platform.settings.currencyRatesAddress = server.Address("rates");
  server.Serve("rates", "<html>");
  Launch("UserEarningsController");
  EXPECT_FALSE(Prefs::Has("json_currency_prefs_key"));

  server.Serve("rates", R"({"rates": {"USD": 2, "JPY": 400}})");
  Launch("UserEarningsController");
  Launch("UserEarningsController", 23 * 3600);
  // The broken table was not stored, so the second launch asks again. The third comes 23 hours
  // later, within the day, and uses what is stored.
  EXPECT_EQ(server.RequestCount(), 2);
  // The price is divided by its own rate and multiplied by that of the dollar: 100 / 400 * 2 =
  // 0.5. A currency missing from the table gives 0.
  EXPECT_FLOAT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars("JPY", 100), 0.5f);
  EXPECT_EQ(CurrencyConversationHelper::ReturnPriceInUSDollars("XYZ", 100), 0);
}

TEST_F(Reporting, WithNoDownloadTheShippedRatesServe) {
  EXPECT_GT(CurrencyConversationHelper::ReturnPriceInUSDollars("EUR", 1), 0);
}

TEST_F(Reporting, TimeStandsStillUnderTheSocialServicesScreen) {
  Launch("FacebookController");
  // A scale other than 1 shows that the earlier value is restored and not simply reset.
  Clock::SetScale(0.5);
  platform.analytics.gameShown.Raise(false);
  EXPECT_EQ(Clock::Scale(), 0);
  platform.analytics.gameShown.Raise(true);
  EXPECT_EQ(Clock::Scale(), 0.5);
}

TEST_F(Reporting, ATrackerThatNeverStartedKeepsTheStoredTime) {
  Prefs::SetInt("secondsInGameTotal", 500);
  // The object is destroyed before any step, so the tracker has not read the stored time yet. Its
  // end must not write an empty count over the 500.
  Make(R"({"components": {"EngagementTrackController": {}}})")->DestroyNow();
  EXPECT_EQ(Prefs::GetInt("secondsInGameTotal"), 500);
}

}  // namespace

/*
 * Follows sign-in, achievements, rankings, saved games, the rating prompt and the desktop score
 * pages from the game's call to what the player or the service gets to see. Service screens such
 * as SignInSheet are scene objects that a test answers with Choose. Launch builds the controllers
 * anew on the stored preferences, and SignIn does the same for a player who accepts. PlayerProfile
 * tells what has reached the service, while Prefs holds what the game keeps for itself.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/storage/prefs.h"
#include "services/gameservices/custom_google_game_center_controller.h"
#include "services/gameservices/custom_performance_tuner_controller.h"
#include "services/gameservices/desktop_screens.h"
#include "services/gameservices/game_details.h"
#include "services/gameservices/game_services_controller.h"
#include "services/gameservices/other_game_centers.h"
#include "services/services_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameServices : public ServicesTest {
 protected:
  /// Again, it stands for the next run.
  void Launch() {
    // The old object goes at once, so two sets of controllers never exist side by side.
    if (services) services->object->DestroyNow();
    // The first achievement counts three hints over any length of time; the second wants three
    // levels within ten minutes.
    services = Make(R"({"components": {
        "CustomGoogleGameCenterController": {}, "CustomAppleGameCenterController": {"leaderboardId": "points"},
        "GPlayAppReview": {},
        "GameServicesController": {"achievements": [
          {"achievementName": "USE_HINT_3_TIMES", "achievementType": "USE_HINT_X_TIMES", "googleAchId": "hints_3",
           "steps": 3, "isIncremental": true},
          {"achievementName": "FINISH_3_LEVELS_IN_10_MINUTES", "achievementType": "FINISH_X_LEVELS_IN_Y_MINUTES",
           "googleAchId": "quick_3", "steps": 3, "numberOfMinutes": 10}]}}})")
                   ->Get<GameServicesController>();
  }

  void SignIn() {
    // The answer is set before anything can ask, so no sheet has to be tapped. Launching anew also
    // means that steps made earlier in a test can only come from storage.
    platform.settings.signIn = SignInAnswer::Accept;
    platform.analytics.InitializeSocial();
    Launch();
    services->Initialize();
    Step(2);
  }

  Ref<GameServicesController> services;
};

TEST_F(GameServices, APlayerWhoDeclinesIsAskedAgainOnlyByAButton) {
  Launch();
  services->Initialize();
  // With no answer named, the sheet is declined.
  Choose("SignInSheet");
  Pass(6);
  Launch();
  services->Initialize();
  EXPECT_FALSE(Scene::Find("SignInSheet"));
  // The refusal is remembered over the restart and stops the question at the start, but not one
  // that follows from a button. After accepting, the player gets the sheet first asked for without
  // pressing again.
  services->ShowAchievements();
  Choose("SignInSheet", "accept");
  EXPECT_TRUE(Scene::Find("AchievementsSheet"));
  EXPECT_EQ(Prefs::GetString("playerName"), "Player");
}

TEST_F(GameServices, AButtonOnTheVeryFirstRunAsksOnlyOnce) {
  Launch();
  // Initialize has not run, so this button is the first to ask. Once declined, no second question
  // may follow.
  services->ShowLeaderboard();
  Choose("SignInSheet");
  EXPECT_FALSE(Scene::Find("SignInSheet"));
}

TEST_F(GameServices, StepsFromBeforeTheSignInCount) {
  Launch();
  for (int level = 0; level < 3; ++level) services->LevelComplete();
  services->HintUsed();
  SignIn();
  EXPECT_TRUE(PlayerProfile::IsUnlocked("quick_3"));
  // One hint was used before the sign-in, so two more make three. The check at the head of the
  // loop shows the achievement still locked at one and at two.
  for (int hint = 0; hint < 2; ++hint) {
    EXPECT_FALSE(PlayerProfile::IsUnlocked("hints_3"));
    services->HintUsed();
    Step(2);
  }
  EXPECT_TRUE(PlayerProfile::IsUnlocked("hints_3"));
}

TEST_F(GameServices, PointsFromBeforeTheSignInReachTheRanking) {
  Launch();
  services->Initialize();
  Choose("SignInSheet");
  Prefs::SetInt("previousScore", 114);
  // The score is sent while signed out. The sign-in that the ranking asks for must still bring it
  // to the service.
  services->SendScoreToLeaderboard(114);
  services->ShowLeaderboard();
  Choose("SignInSheet", "accept");
  Step(2);
  EXPECT_EQ(Scene::Find("BestScore")->GetBelow<Text>()->text, "114");
}

TEST_F(GameServices, ASaveButtonsSignInAlsoStartsTheReports) {
  platform.settings.signIn = SignInAnswer::Accept;
  Launch();
  services->SaveGameProgress();
  Step(2);
  // The player is already signed in through the save button, so this call has no sign-in left to
  // do, and the achievements must be reported all the same.
  services->Initialize();
  for (int hint = 0; hint < 3; ++hint) services->HintUsed();
  Step(2);
  EXPECT_TRUE(PlayerProfile::IsUnlocked("hints_3"));
}

TEST_F(GameServices, ASignInThatCompletesLateIsCaughtWithoutItsPicker) {
  platform.settings.signIn = SignInAnswer::Decline;
  Launch();
  services->LoadGameProgress();
  Pass(2);
  platform.settings.signIn = SignInAnswer::Accept;
  // The sign-in completes behind the controller's back, after its own attempt was declined. It is
  // noticed within a second, but the wish to load a saved game has lapsed by then and opens no
  // picker.
  platform.profile.SignIn();
  Pass(1);
  EXPECT_TRUE(CustomGoogleGameCenterController::instance->isLoggedIn);
  EXPECT_FALSE(Scene::Find("SavedGamesSheet"));
}

TEST_F(GameServices, StoredStepsWinAndAnAchievementIsReportedOnce) {
  // The stored 4 steps win over the 3 of the settings. With one already done, the third of the
  // five hints completes it; the last two neither raise the count beyond 4 nor report it again.
  Prefs::SetString("AchievementSavedUSE_HINT_3_TIMES", R"({"steps": 4, "stepsCompleted": 1})");
  SignIn();
  for (int hint = 0; hint < 5; ++hint) services->HintUsed();
  Step(2);
  EXPECT_TRUE(PlayerProfile::IsUnlocked("hints_3"));
  EXPECT_THAT(NewEvents("social"), ElementsAre("fb_mobile_achievement_unlocked"));
  EXPECT_EQ(Prefs::GetString("AchievementSavedUSE_HINT_3_TIMES"),
            R"({"isIncremental":true,"googleAchId":"hints_3","appleAchId":"","steamAchId":"","huaweiAchId":"",)"
            R"("achievementName":0,"achievementType":1,"steps":4,"stepsCompleted":4,"achievementDone":true,)"
            R"("numberOfMinutes":0})");
}

TEST_F(GameServices, TheTimedAchievementLooksAtTheLatestLevels) {
  SignIn();
  // The levels end at minutes 0, 8, 12 and 15. The first three span 12 minutes and are too slow,
  // while the latest three, from 8 to 15, span 7 and unlock it.
  for (const int minutesLater : {0, 8, 4, 3}) {
    EXPECT_FALSE(PlayerProfile::IsUnlocked("quick_3"));
    Clock::Skip(minutesLater * 60);
    services->LevelComplete();
    Step(2);
  }
  EXPECT_TRUE(PlayerProfile::IsUnlocked("quick_3"));
}

TEST_F(GameServices, TheOtherServiceKeepsAWishUntilTheSignIn) {
  Launch();
  CustomAppleGameCenterController& other = *CustomAppleGameCenterController::instance;
  // This wish raises the sign-in sheet and is carried out after the answer, with no second call.
  other.UnlockAch("tutorial");
  Choose("SignInSheet", "accept");
  other.SetAchievementProgress("items_50", 250);
  other.PublishScoreToLeaderboard(70);
  other.ShowLeaderboard();
  Step(2);
  EXPECT_TRUE(PlayerProfile::IsUnlocked("tutorial") && PlayerProfile::IsUnlocked("items_50"));
  EXPECT_TRUE(Scene::Find("LeaderboardSheet"));
}

TEST_F(GameServices, TheStorePageStandsInForAReviewThatDidNotShow) {
  Launch();
  const Ref<GameDetails> details = Assets::Load<GameDetails>("services/game_details");
  // With no store named, the attempt to open it shows a toast.
  const auto triesStore = [&](bool fromSettings, double secondsOpen) {
    // The pause comes first, so the toast of the attempt before is gone and cannot be taken for a
    // new one.
    Pass(4);
    details->RateTheGame(fromSettings);
    Pass(secondsOpen);
    if (Scene::Find("ReviewSheet")) Choose("ReviewSheet");
    return static_cast<bool>(Scene::Find("Toast"));
  };
  // A sheet closed after 0.3 s is taken for one that never showed, and the store opens instead;
  // after 10 s it counts as shown. Outside the settings the store stays closed even after 0.3 s,
  // and only there is the event logged.
  EXPECT_TRUE(triesStore(true, 0.3));
  EXPECT_FALSE(triesStore(true, 10));
  EXPECT_THAT(NewEvents(), IsEmpty());
  EXPECT_FALSE(triesStore(false, 0.3));
  EXPECT_THAT(NewEvents(), ElementsAre("rate_dialog_impr"));
  platform.settings.failures["review"] = true;
  EXPECT_TRUE(triesStore(true, 2));
}

TEST_F(GameServices, EveryLinkOfTheGameLeadsSomewhere) {
  const Ref<GameDetails> details = Assets::Load<GameDetails>("services/game_details");
  for (const auto open : {&GameDetails::GiveFeedback, &GameDetails::MoreGames, &GameDetails::OpenPrivacy,
                          &GameDetails::OpenCreditsLink}) {
    std::invoke(open, *details);
    Choose("ServicePage");
  }
  details->ShareGame();
  Choose("ShareSheet", "file");
  // The shared file must be a readable picture, not merely exist.
  EXPECT_TRUE(Picture::Decode(Files::Read(dataFolder.Path() / "shared/Image.png").value()));
}

TEST(PerformanceTuning, OnlyTheFirstTwentyChaptersHaveNumbers) {
  // A chapter has five levels, so "3.2" gives 2 * 5 + 2 = 12 and "20.5" gives 19 * 5 + 5 = 100.
  // Later chapters and text that is no level give 0.
  for (const auto& [level, value] : std::map<std::string, int>{{"3.2", 12}, {"20.5", 100}, {"21.1", 0}, {"x", 0}}) {
    EXPECT_EQ(CustomPerformanceTunerController::LevelValue(level), value) << level;
  }
}

TEST_F(GameServices, TheDesktopPagesWaitUntilTheyAreFilled) {
  const auto page = [&](const std::string& component) {
    // The component text is placed between the braces as it is, so names are passed with their
    // quotes and settings. The children carry the names that those settings refer to.
    return Make(R"({"children": [{"each": ["Wait", "Rows", "Own"], "name": "$0"}], "components": {)" + component +
                "}}");
  };
  const std::string parts = R"(: {"loading": "Wait", "content": "Rows", "playerStats": "Own"})";
  for (const auto& [name, waitsAgain] :
       {std::pair("\"EpicLeaderboardDialog\"", false), {"\"SteamHighscoreUIScript\"", true}}) {
    const Ref<SceneObject> board = page(name + parts);
    EXPECT_TRUE(board->Find("Wait")->IsActive() && !board->Find("Rows")->IsActive()) << name;
    board->SetActive(false);
    board->SetActive(true);
    // Shown again, the one page does not go back to waiting, while the other waits each time it is
    // opened.
    EXPECT_EQ(board->Find("Wait")->IsActive(), waitsAgain) << name;
  }
  const Ref<SceneObject> achievements = page(R"("EpicAchievementsSection": {"loader": "Wait", "data": "Rows"})");
  EXPECT_FALSE(achievements->Find("Rows")->IsActive());
  achievements->Get<EpicAchievementsSection>()->Finished();
  EXPECT_TRUE(achievements->Find("Rows")->IsActive() && !achievements->Find("Wait")->IsActive());
}

TEST_F(GameServices, TheDesktopRowsTakeTheirPartsAndOnlyThePicturesGiven) {
  const Ref<SceneObject> page = Make(R"({
      "components": {"SteamHighscoreUIScript": {"loading": "Wait", "content": "Row", "playerStats": "Row", "slots": "Row"},
                     "AchievementEpicHolder": {"unfinishedImage": "Locked", "finishedImage": "Won"},
                     "SteamManager": {}, "CustomHuaweiGameCenterController": {}, "CustomEpicGameCenterController": {},
                     "CustomSteamGameCenterController": {}},
      "children": [{"each": ["Wait", "Locked", "Won"], "name": "$0", "components": {"Image": {}}},
                   {"name": "Row", "components": {"Text": {}, "SteamLeaderboardSlotScript": {"name_text": ".", "avatar_image": "Won"}}}]})");
  // The scene has a single Row, which serves as content, as player's entry and as the one slot in
  // the list.
  SteamHighscoreUIScript::instance->StopLoading();
  EXPECT_FALSE(page->Find("Wait")->IsActive());
  EXPECT_TRUE(SteamHighscoreUIScript::instance->slots.at(0)->name_text);

  AchievementEpicHolder& row = *page->Get<AchievementEpicHolder>();
  row.SetAchImages(Picture::Load("ui/icons.svg#coin"), {});
  EXPECT_FALSE(row.finishedImage->image);
  // An empty picture means leaving that image as it is: the first call does not fill the finished
  // one, and this one does not clear the other.
  row.SetAchImages({}, Picture::Load("ui/icons.svg#coin"));
  EXPECT_TRUE(row.unfinishedImage->image && row.finishedImage->image);
}

}  // namespace

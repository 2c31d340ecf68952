/*
 * Puts ad placements, ad units and the manager through loading, showing and closing, in a scene
 * where an ad on screen is an object to be found by name and answered with Choose. Tests of limits
 * mostly write one small placement and question it directly; the others begin with StartAds, which
 * builds the manager and lets its first loads finish. The clock is moved by hand, so pauses of
 * hours cost no time. NewEvents returns what was logged since its previous call, so each reading
 * also marks where the next stretch of a test begins.
 */
#include "engine/render/picture.h"
#include "engine/render/pictures/bitmap.h"
#include "engine/widgets/image.h"
#include "platform/storage/binary_date_string.h"
#include "scene/constants.h"
#include "services/ads/ad_unit_id.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_controller.h"
#include "services/ads/cross_promo_controller.h"
#include "services/ads/cross_promo_single_field.h"
#include "services/ads/interstitial_settings.h"
#include "services/services_test.h"
#include "support/loopback_server.h"

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using enum AdPlacementSettings::Location;

class Ads : public ServicesTest {
 protected:
  // The text in fields is spliced in as raw JSON members behind a comma, so it needs at least one
  // member. The fixed id "p" is also the prefix of the stored history, which is why a test can
  // prepare it under "p_times".
  Ref<AdPlacementSettings> Placement(const std::string& fields) {
    WriteContent("placement.json", R"({"class": "AdPlacementSettings", "uniqueId": "p", )" + fields + "}");
    return Assets::Load<AdPlacementSettings>("placement");
  }

  // One folder name goes into both search patterns, so a test that writes its own folder replaces
  // placements and units together. The doubled braces are fmt's way of writing single ones.
  void StartAds(const std::string& folderOfAds = "services/ads") {
    Make(fmt::format(R"({{"components": {{"AppOpenController": {{}}, "UserEarningsController": {{}},
                          "AdsManager": {{"adPlacements": "{0}/placements/*", "adUnits": "{0}/units/*"}}}}}})",
                     folderOfAds));
    ads = AdsManager::instance;
    ads->InitializeAds();
    // Three seconds let the first loads end, and the discarded reading keeps their events out of
    // what the tests expect.
    Pass(3);
    NewEvents();
  }

  Ref<AdsManager> ads;
};

TEST_F(Ads, ATimeLimitCountsFromTheNthLatestClose) {
  const auto placement = Placement(R"("limitConditions": [["MaxNumberInTimeFrame", 2, 600]])");
  const Moment first = Clock::LocalNow();
  placement->DidShowAd();
  Clock::Skip(60);
  EXPECT_TRUE(placement->CanShowAd());
  placement->DidShowAd();
  // With a maximum of 2 the second latest close decides: closes at 0 s and 60 s give 0 + 600, not
  // 60 + 600.
  EXPECT_EQ(placement->GetNextAvailableTime(), first + 600s);
  // 60 + 540 lands exactly on 600 s, where the limit still holds; the one second after it opens
  // the placement.
  Clock::Skip(540);
  EXPECT_FALSE(placement->CanShowAd());
  Clock::Skip(1);
  EXPECT_TRUE(placement->CanShowAd());
}

TEST_F(Ads, OneLimitMayBeEnough) {
  // No time passes in this test, so the limit of 3600 s stays closed throughout. What opens the
  // placement is the level limit alone, with the second LevelDone.
  const auto placement = Placement(R"("allLimitsMustBeOk": false,
      "limitConditions": [["MaxNumberInTimeFrame", 1, 3600], ["MaxNumberInLevelFrame", 0, 0, 2]])");
  placement->DidShowAd();
  placement->LevelDone();
  EXPECT_FALSE(placement->CanShowAd());
  placement->LevelDone();
  EXPECT_TRUE(placement->CanShowAd());
}

TEST_F(Ads, TheHistoryLoadsItsLastElevenReadableEntries) {
  std::vector<std::string> stored(15, BinaryDateString::From(Clock::LocalNow(), DateKind::Local));
  // One of the newest entries is unreadable. Eleven closes are needed to block the placement, so
  // the bad one has to be passed over and an older one taken instead; counting it among the eleven
  // would leave ten and an open placement.
  stored[13] = "yesterday";
  Prefs::SetStringArray("p_times", stored);
  const auto placement = Placement(R"("limitConditions": [["MaxNumberInTimeFrame", 11, 60]])");
  EXPECT_FALSE(placement->CanShowAd());
  placement->DidShowAd();
  // Eleven loaded and one added make 12; the older entries are dropped when the history is written
  // back.
  EXPECT_EQ(Prefs::GetStringArray("p_times").size(), 12U);
}

// Levels are finished until the placement opens, so the test holds whatever number of levels the
// shipped placements ask for.
TEST_F(Ads, TheLevelEndShowsEachKindInItsTurn) {
  StartAds();
  while (!ads->IsInterstitialAvailable(LevelComplete)) ads->LevelDone();
  ads->ShowInterstitial(LevelComplete);
  Step(2);
  // The exact list also fixes the order: the impression events come before those about revenue.
  EXPECT_THAT(NewEvents(), ElementsAre("Interstitial_all_imp", "full_scr_ads_nt_int_all_imp",
                                       "full_scr_ads_nt_int_rw_all_imp", "all_scr_ads_nt_int_rw_bnr_all_imp",
                                       "int_level_end_imp", "ltv_total", "ltv_adrevenue", "paid_ad_impression"));
  Choose("InterstitialAd");
  EXPECT_FALSE(ads->IsInterstitialAvailable(LevelComplete));

  while (!ads->IsRewardedInterstitialReady(LevelComplete)) ads->LevelDone();
  ads->ShowRewardedInterstitial(LevelComplete);
  // The video has to run for a while before it is closed, or it would count as broken off and
  // "rw_int_done" would not follow.
  Pass(3.5);
  Choose("RewardedInterstitialAd");
  EXPECT_THAT(NewEvents(), IsSupersetOf({"rw_int_start", "rw_int_done"}));
}

TEST_F(Ads, EachLimitedVideoShowsItsShareAndReturnsOnTime) {
  StartAds();
  for (const auto& [location, share] :
       {std::pair(ShopItemCoins, 5), {ShopItemHints, 3}, {ShopItemSkips, 2}, {SpinAgain, 3}}) {
    SCOPED_TRACE(EnumName(location));
    // There is one round more than the share, and that one must find no ad. With a share of 2,
    // rounds 0 and 1 show a video and round 2 does not. The 5.1 s at the end of a round give the
    // next video time to load, so a missing ad means the limit and not a slow load.
    for (int shown = 0; shown <= share; ++shown) {
      ads->PlayVideoForItem({}, location);
      Step(2);
      ASSERT_EQ(!Scene::Find("RewardedAd"), shown == share);
      if (shown < share) Choose("RewardedAd");
      Pass(5.1);
    }
    // The placement itself says when it opens again, so no period is repeated here. The extra
    // second is needed because a time limit still holds at its very last moment.
    Clock::Skip(SecondsBetween(Clock::LocalNow(), ads->GetNextAvailableTime(location)) + 1);
    EXPECT_TRUE(ads->IsRewardedVideoReady(location));
  }
}

TEST_F(Ads, AVideoClosedEarlyPaysNothingAndTheNextOneLoads) {
  StartAds();
  ads->PlayVideoForItem({}, RemoveAdsForXHours);
  Pass(1);
  Choose("RewardedAd");
  // The video was played for another location, yet LevelEnd has none either: the two draw on the
  // same loaded video, which is used up until the reload.
  EXPECT_FALSE(ads->IsRewardedVideoReady(LevelEnd));
  Pass(5.1);
  EXPECT_THAT(NewEvents(), Contains("rewarded_failed"));
  // Asking for the key and not for its value means that even a stored zero would fail.
  EXPECT_FALSE(Prefs::Has("total_videos_watched"));
  EXPECT_TRUE(ads->IsRewardedVideoReady(LevelEnd));
}

TEST_F(Ads, AVideoThatLoadsAfterTheAnalyticsHaveGoneIsStillReady) {
  // Destroy takes effect with the next step, so that step must come before StartAds for the ads to
  // start without the logging object.
  Scene::Find<EventLoggingController>()->object->Destroy();
  Step(1);
  StartAds();
  EXPECT_TRUE(ads->IsRewardedVideoReady(LevelEnd));
}

TEST_F(Ads, AVideoReplacedWhileOnScreenStillBooksItsClose) {
  StartAds();
  // The handler runs while the watched video is still on screen and asks for a new one for a
  // different location. The close that follows must still be counted for SpinAgain, whose history
  // and event names are checked below.
  ads->rewardedVideoWatched.Add(nullptr, [&] { ads->RequestVideo(ShopItemCoins); });
  ads->PlayVideoForItem({}, SpinAgain);
  Pass(3.5);
  Choose("RewardedAd");
  Pass(2);
  EXPECT_EQ(Prefs::GetInt("total_videos_watched"), 1);
  EXPECT_EQ(Prefs::GetStringArray("placement_spin_again_times").size(), 1U);
  EXPECT_THAT(NewEvents(), Not(Contains("rewarded_failed")));
  EXPECT_THAT(NewEvents("attribution"), ElementsAre("rewarded_all_done", "rw_spin_the_wheel_done", "rw_watched_01"));

  // The reload after the close fails; the unit must not go on claiming the ad that it dropped.
  platform.settings.failures["ads.load"] = true;
  // With the 2 s above, 6 s have passed since the close, more than the 5.1 s after which other
  // tests find the next video ready.
  Pass(4);
  EXPECT_FALSE(ads->IsRewardedVideoReady(LevelEnd));
}

TEST_F(Ads, AnAdThatFailedToShowCanBeTriedAgain) {
  StartAds();
  // Both ads are asked for twice, 2 s apart. A show that fails must not count as shown or leave
  // the placement blocked, or the second round would find nothing.
  for (const bool fails : {true, false}) {
    platform.settings.failures["ads.show"] = fails;
    ads->PlayVideoForItem({}, RemoveAdsForXHours);
    ads->ShowInterstitial(Start);
    Pass(2);
    EXPECT_EQ(!Scene::Find("RewardedAd"), fails);
    EXPECT_EQ(!Scene::Find("InterstitialAd"), fails);
  }
}

TEST_F(Ads, AUnitOfAnUnknownTypeDoesNotStopTheOthers) {
  const auto unit = Assets::Load<AdUnitId>("services/ads/units/app_open");
  // The loaded asset is shared, so changing it before StartAds changes the unit that the manager
  // will initialise. The number matches no ad type, and initialising switches the unit off.
  unit->LoadFromJson(R"({"adType": 42})");
  Constants::tutorialActive = true;
  StartAds();
  EXPECT_FALSE(unit->isEnabled);
  EXPECT_TRUE(ads->IsRewardedVideoReady(SpinAgain));
  ads->ShowInterstitial(Start);
  EXPECT_THAT(NewEvents(), IsEmpty()) << "no interstitial is loaded in the tutorial";
}

TEST_F(Ads, TheAppOpenAdNeedsALongAbsenceOfThePlayersOwnAndAFreshAd) {
  StartAds();
  // The returns build on one another, so their order matters. The first is long enough but finds
  // no ad loaded yet, 119 s is one second too short, and the skip flag uses itself up on the next
  // return. The stale ad of the four-hour absence is replaced, which lets the last 120 s show one.
  const auto shownAfter = [&](double seconds) {
    Away(seconds);
    return static_cast<bool>(Scene::Find("AppOpenAd"));
  };
  EXPECT_FALSE(shownAfter(120)) << "this return asks for one";
  EXPECT_FALSE(shownAfter(119));
  AppOpenController::skipNextAppOpenOnResume = true;
  EXPECT_FALSE(shownAfter(600));
  EXPECT_FALSE(shownAfter(4 * 3600)) << "it has gone stale";
  EXPECT_TRUE(shownAfter(120));
}

TEST_F(Ads, ABannerShowsOnlyWhenAskedTo) {
  StartAds();
  // A request only loads. The banner must stay hidden until ShowBanner, and HideBanner takes it
  // away without waiting for another step.
  ads->RequestVideo(MainMenu);
  Step(2);
  EXPECT_FALSE(Scene::Find("BannerAd"));
  ads->ShowBanner(MainMenu);
  Step(2);
  EXPECT_LT(Scene::Find("Banner")->LocalPosition().y, 0);
  EXPECT_THAT(NewEvents(), Contains("paid_ad_impression"));
  ads->HideBanner(MainMenu);
  EXPECT_FALSE(Scene::Find("BannerAd"));
}

TEST_F(Ads, TheOtherRegionUsesItsOwnUnitsAndReportsNoRevenue) {
  for (const auto& [type, location] : {std::pair("RewardedVideo", "SpinAgain"), {"Interstitial", "Start"}}) {
    WriteContent(fmt::format("regional/units/{}.json", type),
                 fmt::format(R"({{"class": "AdUnitId_Russian", "adProvider": "Russian", "adType": "{}"}})", type));
    WriteContent(
        fmt::format("regional/placements/{}.json", type),
        fmt::format(R"({{"uniqueId": "{0}", "location": "{1}", "adUnitIds": "regional/units/{0}"}})", type, location));
  }
  // A placement that points to an ordinary unit is mixed in. With isDefaultLocation false its
  // video must not be ready, while the two regional units work.
  WriteContent("regional/placements/default.json",
               R"({"location": "LevelEnd", "adUnitIds": "services/ads/units/rewarded"})");
  Constants::isDefaultLocation = false;
  // The units have no ids, so only the demonstration ones can load.
  Constants::testDeviceForAds = true;
  StartAds("regional");
  EXPECT_FALSE(ads->IsRewardedVideoReady(LevelEnd));

  ads->ShowInterstitial(Start);
  Step(2);
  Choose("InterstitialAd");
  ads->PlayVideoForItem({}, SpinAgain);
  Pass(3.5);
  Choose("RewardedAd");
  Pass(2.1);
  EXPECT_THAT(NewEvents(), testing::AllOf(Contains("rewarded_completed"), Not(Contains("paid_ad_impression"))));
  EXPECT_TRUE(ads->IsRewardedVideoReady(SpinAgain));
}

TEST_F(Ads, APairOfUnitsFallsBackFromTheNativeOneButMustBeInOrder) {
  StartAds();
  const auto placement = Placement(R"("nativeIsFirst": true,
      "adUnitIds": [{"adType": "NativeInterstitial", "isNative": true}, "services/ads/units/interstitial"])");
  // The native unit is written inside the placement, so StartAds never saw it and the test has to
  // initialise and load it. The interstitial is the shipped asset that StartAds has already
  // loaded.
  placement->adUnitIds[0]->InitializeAd();
  placement->adUnitIds[0]->LoadAd();
  EXPECT_FALSE(placement->TryAndShowInterstitial());
  // The same two units show nothing in one order and an ad in the other, so the order in adUnitIds
  // matters as well as nativeIsFirst.
  std::ranges::reverse(placement->adUnitIds);
  EXPECT_TRUE(placement->TryAndShowInterstitial());
}

TEST_F(Ads, ThePlainPauseBetweenInterstitialsGoesByPlace) {
  using enum InterstitialSettings::InterstitialLocation;
  InterstitialSettings pauses;
  pauses.LoadFromJson(R"({"locations": [{"location": 2, "secondsLimit": 10}]})");
  // The pause is kept for each location apart: showing at GameOver closes that one for 10 s and
  // leaves SessionStart open.
  pauses.InterstitialShown(GameOver);
  EXPECT_FALSE(pauses.IsInterstitialAvailable(GameOver));
  EXPECT_TRUE(pauses.IsInterstitialAvailable(SessionStart));
  Clock::Skip(11);
  EXPECT_TRUE(pauses.IsInterstitialAvailable(GameOver));
}

TEST_F(Ads, PromotedIconsAreDownloadedOnceAndOnlyIntoTheirFolder) {
  LoopbackServer server;
  server.Serve("icon", Picture::Load("ui/icons.svg#coin").ToBitmap().EncodePng());
  Make(R"({"components": {"CrossPromoController": {"crossPromoData": "services/cross_promo"}}})");
  const Ref<CrossPromoItem> games = CrossPromoController::instance->crossPromoData;
  games->LoadFromJson(fmt::format(R"({{"crossDatas": [{{"fileName": "owl_post", "iconUrl": "{0}missing"}},
      {{"fileName": "new", "iconUrl": "{0}icon"}}, {{"fileName": "../new", "iconUrl": "{0}icon"}}]}})",
                                  server.Address()));
  for (int run = 0; run < 2; ++run) {
    CrossPromoController::instance->SetUpCrossPromo();
    Pass(4);
  }
  // Three entries in two runs would make 6 requests if everything were fetched each time.
  EXPECT_EQ(server.RequestCount(), 3);

  std::vector<float> shownWidths;
  for (const CrossPromoItem::CrossData& game : games->crossDatas) {
    const Ref<SceneObject> entry = Make(R"({"components": {"Image": {}, "Text": {}, "Button": {},
        "CrossPromoSingleField": {"gameName": ".", "icon": ".", "button": "."}}})");
    entry->Get<CrossPromoSingleField>()->crossData = game;
    entry->Get<CrossPromoSingleField>()->SetUp();
    // An entry that finds no icon switches itself off and adds no width, so two widths from three
    // entries also show that the name leading out of the folder got none.
    if (entry->IsActive()) shownWidths.push_back(entry->Get<Image>()->image.Size().x);
  }
  EXPECT_THAT(shownWidths, ElementsAre(256, 128)) << "the shipped icon, the downloaded one, and none";
}

}  // namespace

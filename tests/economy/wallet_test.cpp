// The wallet, its rules, and how it comes to be loaded.
#include "economy/remote/firebase_custom_controller.h"
#include "economy/shop/shop_dialog_main.h"
#include "economy/track/battle_pass_rewards.h"
#include "economy/wallet/renewable_hints_skips_controller.h"
#include "economy_test.h"

using WalletTest = EconomyTest;
using RemoteStartTest = EconomyTest;

// The remote wallet counts only while nothing is stored. It names coins alone, so hints and skips
// keep their defaults of 2 and 3.
TEST_F(WalletTest, AFirstRunStartsFromTheRemoteWalletAndLaterRunsFromTheStoredOne) {
  UseRemote(R"({"user_inventory": {"coinsBalance": 500}})");
  Launch();
  EXPECT_EQ(Prefs::GetString("LocalUserInventory"),
            R"({"coinsBalance":500,"hintsBalance":2,"skipsBalance":3,"adsAreRemoved":false,"secondsInGame":0.0})");
  // After the restart the remote still says 500, so 501 can only come from the stored wallet.
  Wallet().AddCoins(1);
  Play("restart \n until wallet 501 2 3");
}

TEST_F(WalletTest, AGrantBeforeTheFetchEndsAddsToTheStoredWallet) {
  Play(R"(pref LocalUserInventory '{"coinsBalance":700,"hintsBalance":9}'
          setting lag.remoteConfig.fetch 10)");
  Launch();
  // The stored 700 must not be in yet, or the grant below would not test the early case. Hence an
  // assertion that ends the test.
  ASSERT_EQ(Wallet().coinsBalance, 0);
  Economy().RewardItem(Reward("level_finished_reward"));
  // The 30 coins granted early are added to the stored 700 instead of being overwritten by it.
  // Skips are not in the stored text and take their default of 3.
  Play("wait 10 \n expect wallet 730 9 3");
}

TEST_F(WalletTest, AnUnreadableWalletIsKeptAside) {
  // The closing brace is missing, so the text cannot be read as JSON.
  Play("pref LocalUserInventory '{\"coinsBalance\":70'");
  Launch();
  // The raw text is kept under another key, so the fresh wallet that starts at 0 coins does not
  // wipe out the only record of the old balance.
  EXPECT_EQ(Prefs::GetString("LocalUserInventory.damaged-1"), "{\"coinsBalance\":70");
  Play("expect wallet 0 2 3 \n expect log RemoteConfigFetchCompleted");
}

TEST_F(WalletTest, BuyingTakesExactlyThePriceOrNothing) {
  Launch();
  int refreshes = 0;
  // The wallet's address serves as the owner's key, by which the listener is taken off again
  // below.
  EconomyManager::refreshInventory.Add(&Wallet(), [&] { ++refreshes; });
  Wallet().AddCoins(229);
  // One coin short of the price of 230. The purchase is refused and takes nothing, as one more
  // coin is then enough to buy.
  EXPECT_FALSE(Economy().PurchaseItem(Item("hint_pack_1")));
  EXPECT_EQ(refreshes, 1);
  Wallet().AddCoins(1);
  EXPECT_TRUE(Economy().PurchaseItem(Item("hint_pack_1")));
  Play("expect wallet 0 4 3");
  // The listener holds a reference to a local counter while the event is static, so it has to go
  // before this test returns.
  EconomyManager::refreshInventory.Remove(&Wallet());

  Wallet().AddCoins(INT_MAX);
  // Adding to a full balance stays at INT_MAX and does not wrap round to a negative number.
  Wallet().AddCoins(5);
  EXPECT_EQ(Wallet().coinsBalance, INT_MAX);
}

TEST_F(WalletTest, AnEmptyBalanceIsReportedTwiceAtMostAndOnlyAfterARecovery) {
  Launch();
  // Tries five spends, more than the wallet ever holds here, and tells which of the two events
  // came since the gesture began.
  const auto spendAllHints = [&] {
    game.BeginGesture();
    for (int i = 0; i < 5; ++i) Economy().SpendHint();
    return std::pair(game.Holds("event hint_zero"), game.Holds("event hint_zero_2"));
  };
  EXPECT_EQ(spendAllHints(), std::pair(true, false));
  // One hint is too little to count as a recovery, so running out again reports nothing. Two are
  // enough, as the next round shows.
  Wallet().AddHints(1);
  EXPECT_EQ(spendAllHints(), std::pair(false, false));
  Wallet().AddHints(2);
  EXPECT_EQ(spendAllHints(), std::pair(false, true));
  Wallet().AddHints(2);
  EXPECT_EQ(spendAllHints(), std::pair(false, false));
  // Only hints that were really there count: 2 + 1 + 2 + 2 = 7, out of twenty calls.
  EXPECT_EQ(Economy().GetNumberOfHintsUsedDuringLiveEvent(), 7);

  // A minigame skip is counted twice over, among all skips and among the minigame ones.
  Economy().SpendSkipMG();
  EXPECT_EQ(Economy().GetNumberOfSkipsUsedDuringLiveEvent(), 1);
  EXPECT_EQ(Economy().GetNumberOfMinigameSkipsUsedDuringLiveEvent(), 1);
}

TEST_F(WalletTest, DoublingPaysTheFirstEntryTwiceAndTheOfferPaysOnce) {
  Launch();
  Economy().battlePassRewards->LoadFromJson(
      R"({"battlePassRewards":[{"freeRewards":[{"itemType":1,"amount":2},{"itemType":0,"amount":10}]}]})");
  Economy().ShowBattlePassVideoFreeReward(0, true);
  Economy().BattlePassRewardedVideoWatched();
  Economy().RewardBattlePassField(1, false);
  // From 0 2 3, the first entry adds its 2 hints twice, giving 6, while the second entry's 10
  // coins come once.
  Play("expect wallet 10 6 3 \n expect pref BattlePassDoubleFreeCollected0");

  // The second purchase of the offer must add nothing: one payment of 200 coins, 2 hints and 1
  // skip leads from 10 6 3 to 210 8 4.
  for (int i = 0; i < 2; ++i) Economy().ItemPurchased(Item("s_offer_rv_non_watchers"));
  Play("expect wallet 210 8 4");
}

TEST_F(WalletTest, AnItemThatRemovesAdsSparesVideosAndOutlastsARestart) {
  Launch();
  Item("money_pack_video")->removeAds = true;
  Economy().ItemPurchased(Item("money_pack_video"));
  // Quitting and launching again shows that the removal was stored and does not live only in the
  // running game.
  game.Quit();
  Launch();
  EXPECT_TRUE(Economy().DidUserRemoveAds(AdPlacementSettings::Location::LevelComplete));
  // SpinAgain is a place for videos, and these stay available after ads have been removed.
  EXPECT_FALSE(Economy().DidUserRemoveAds(AdPlacementSettings::Location::SpinAgain));
  const Ref<SceneObject> advert = SceneObject::Create("Advert");
  advert->Add<DisableIfAdsRemoved>();
  // Checked with no step in between: the component switches its object off as soon as it is added.
  EXPECT_FALSE(advert->IsActive());
}

TEST_F(WalletTest, AFreeHintUsedAgainSoonTakesTwiceAsLongToComeBack) {
  Launch();
  RenewableHintsSkipsController& help = *RenewableHintsSkipsController::instance;
  // Uses the free hint, steps the game until it is back and returns the game time that took.
  const auto recharge = [&] {
    help.HintUsed();
    const double start = Clock::Now();
    while (!help.HasHelpAvailable(TimedHelpButton::HelpType::HintHelp)) game.Step();
    return Clock::Now() - start;
  };
  EXPECT_NEAR(recharge(), 30, 0.1);
  EXPECT_NEAR(recharge(), 60, 0.1);
  // The doubling does not build up: after the wait of 60 seconds the next one is 30 again, not
  // 120.
  EXPECT_NEAR(recharge(), 30, 0.1);
}

// Mixes good values with broken ones in one answer, since a broken one must neither stop the
// others nor change its own target. So hint_pack_3 gets its new price but keeps its amount of 5,
// and hint_pack_0 keeps its price of 120.
TEST_F(RemoteStartTest, RemoteValuesChangeOnlyWhatTheyNameAndBrokenOnesNothing) {
  UseRemote(R"({
    "hint_pack_3": {"priceInCoins": 150}, "hint_pack_0": "{broken", "level_order_ABTEST": "[",
    "LevelsBlackListRemoteKey": "{", "user_inventory": "7", "cross_promo": "]", "battlePassRewards": {"battlePassRewards": 3},
    "level_finished_reward": {"rewards": [{"itemType": 1, "amount": 2}]},
    "live_ops_settings_v2": {"liveOpsList": []}})");
  Play("setting signIn accept \n pref timeOfLastFreeSpin soon");
  Launch();
  EXPECT_EQ(Item("hint_pack_3")->priceInCoins, 150);
  EXPECT_EQ(Item("hint_pack_3")->amount, 5);
  EXPECT_EQ(Constants::oneHintPrice, 100);
  EXPECT_EQ(Item("hint_pack_0")->priceInCoins, 120);
  // A list that is named replaces the old one whole: the coins this reward otherwise pays are gone
  // and the single hint entry remains.
  EXPECT_EQ(Reward("level_finished_reward")->GetJson(),
            R"({"remoteConfigId":"level_finished_reward","probability":0.0,)"
            R"("rewards":[{"itemType":1,"amount":2,"probability":0.0}]})");
  // With an empty liveOpsList both the track button and the story are off, whereas a failed call,
  // tested further down, leaves both on.
  EXPECT_FALSE(game.Holds("shown TrackButton/Map"));
  EXPECT_FALSE(Constants::storyEnabledOnRemote);
  // The unreadable level order must not be marked as fetched, because the first order taken is the
  // one that stays.
  Play("expect log RemoteConfigFetchCompleted \n expect not pref LevelOrderFetched \n expect not pref eventName");
}

TEST_F(RemoteStartTest, OnlyTheFirstFetchedLevelOrderIsTaken) {
  UseRemote(R"({"level_order_ABTEST": {"levelNames": ["20.1", "15.5", "3.2"]}})");
  Launch();
  // The index counts from 0, so 1 is the second name. The later answer has 3.2 in that place,
  // which tells the two orders apart.
  EXPECT_EQ(LevelOrder::instance->GetLevelname(1), "15.5");
  game.Quit();
  UseRemote(R"({"level_order_ABTEST": {"levelNames": ["20.1", "3.2", "15.5"]}})");
  Launch();
  EXPECT_EQ(LevelOrder::instance->GetLevelname(1), "15.5");
}

TEST_F(RemoteStartTest, BalancesOnScreenFollowALateAnswerOrATimeOut) {
  Play(R"(pref LocalUserInventory '{"coinsBalance":70}')");
  // The first lag is an answer that comes late; the two of 600 seconds stand for a fetch and a
  // check that are given up.
  for (const std::string lag : {"fetch 8", "fetch 600", "check 600"}) {
    Play("setting lag.remoteConfig." + lag);
    Launch();
    Open(DialogIDs::BattlepassCurrentStateDialog);
    // The dialog is already open with 0 on it, so the label has to follow the wallet when it
    // loads, not just read it on opening.
    Play("expect text Panel/Balances/CoinsBalance 0 \n until text Panel/Balances/CoinsBalance 70");
    game.Quit();
  }
}

TEST_F(RemoteStartTest, AFailureStillLoadsAndShowsTheWalletAndLeavesStoryAndTrackOn) {
  // The lag lets the dialog open before the failure arrives.
  Play(R"(pref LocalUserInventory '{"coinsBalance":70}'
          setting lag.remoteConfig 4)");
  for (const std::string call : {"fetch", "check"}) {
    Play("setting fail.remoteConfig." + call + " true");
    Launch();
    Open(DialogIDs::BattlepassCurrentStateDialog);
    Play("until text Panel/Balances/CoinsBalance 70");
    EXPECT_TRUE(Constants::battlePassEnabled && Constants::storyEnabledOnRemote);
    // The log is switched on once the check has gone through, even if the fetch then fails, and
    // stays off when the check itself fails.
    EXPECT_EQ(FirebaseCustomController::firebaseLogEnabled, call == "fetch");
    game.Quit();
  }
}

// The shop's rows and balances, the reward dialogs, the wheel and the reward track's dialog.
#include "economy/shop/card_order.h"
#include "economy/shop/reward_dialog.h"
#include "economy/shop/shop_card.h"
#include "economy/shop/shop_dialog_main.h"
#include "economy/shop/wheel/lamps_spin_the_wheel.h"
#include "economy/shop/wheel/spin_the_wheel_dialog.h"
#include "economy/track/battle_pass_field.h"
#include "economy/track/battlepass_level_done_dialog.h"
#include "economy_test.h"
#include "engine/widgets/text.h"

using testing::ElementsAre;

using ShopTest = EconomyTest;
using WheelTest = EconomyTest;
using TrackTest = EconomyTest;

namespace {

// Gives the ids in the order the cards stand below the row. A hidden card must not turn up here:
// the disabled hint_pack_1 is missing from the expected lists.
std::vector<std::string> ShownItems(const SceneObject& row) {
  std::vector<std::string> ids;
  for (const auto card : row.GetAllBelow<ShopCard>()) ids.push_back(card->purchasableItem->remoteConfigId);
  return ids;
}

}  // namespace

// Ids in the order match whatever their case, as HINT_PACK_4 places hint_pack_4. Cards the order
// leaves out follow the named ones and keep their own sequence, here 0 and then 3.
TEST_F(ShopTest, CardsFollowTheRemoteOrderAndDisabledOrUnwatchableOnesHide) {
  UseRemote(R"({"hints_shop_order": {"Order": ["HINT_PACK_4", "hint_pack_2"]}, "hint_pack_1": {"enabled": false}})");
  Launch();
  UIManager::showDialog.Raise(DialogIDs::MainShopDialog);
  Open(DialogIDs::HintsShopDialog);
  const Ref<SceneObject> row = Driver::Object("Panel/HintsRow/Scroll/Cards");
  EXPECT_THAT(ShownItems(*row), ElementsAre("hint_pack_4", "hint_pack_2", "hint_pack_0", "hint_pack_3"));

  // The new order works on the row as it now stands, not on the authored one: 3 moves to the front
  // and 4, 2, 0 stay as the first order left them.
  row->Add<HintsShopItemsSort>()->SetOrderJson(R"({"Order":["hint_pack_3"]})");
  game.Wait(0.1);
  EXPECT_THAT(ShownItems(*row), ElementsAre("hint_pack_3", "hint_pack_4", "hint_pack_2", "hint_pack_0"));
}

TEST_F(ShopTest, AShopWithoutTabsClosesOnTheBackKey) {
  Play("level 20.1 \n tap CoinsButton \n wait 0.5");
  const Ref<SceneObject> panel = Driver::Object("MainShopDialog/Motion/Dialog");
  // With the tabbed dialog switched off, closing on the back key rests on the plain ShopDialog
  // added to the same panel.
  panel->Get<ShopDialogMain>()->SetEnabled(false);
  panel->Add<ShopDialog>();
  Play("wait 0.1 \n key back \n wait 0.5 \n expect not dialog MainShopDialog");
}

// The label moves once a frame by a step that depends on what is left. From 0 to 112 it takes 10
// with 112 and 102 left, 5 from 92 down to 12 left, then 1 from 7 left, so it passes 105, 106, 107
// and cannot run past the total.
TEST_F(ShopTest, ABalanceCountsInStepsThatShrinkAsItNears) {
  Launch();
  Open(DialogIDs::MainShopDialog);
  const Ref<Text> label = The<Text>("Panel/Balances/CoinsBalance/Amount");
  Wallet().AddCoins(112);
  EconomyManager::refreshInventory.Raise();
  std::vector<int> shown;
  // The count needs 26 frames, so 40 also show that it rests on the total once there.
  for (int i = 0; i < 40; ++i) {
    game.Step();
    shown.push_back(std::stoi(label->text));
  }
  EXPECT_THAT(std::span(shown).first(4), ElementsAre(10, 20, 25, 30));
  EXPECT_THAT(std::span(shown).subspan(18, 3), ElementsAre(105, 106, 107));
  EXPECT_EQ(shown.back(), 112);
}

TEST_F(ShopTest, ARewardDialogGrantsOnceForEachOpeningAndNothingFromAnEmptySlotOrSet) {
  Launch();
  Open(DialogIDs::RewardDialog);
  // No reward has been put into the static slot yet, so the dialog must not stay open.
  Play("expect not dialog RewardDialog");

  Constants::rewardableItemStatic = Reward("free_coins_reward_1");
  for (int opening = 0; opening < 3; ++opening) {
    // This empties the very object the slot refers to, so the third opening has a reward with
    // nothing in it.
    if (opening == 2) Constants::rewardableItemStatic->rewards.clear();
    Open(DialogIDs::RewardDialog);
    const auto dialog = The<RewardDialog>("RewardDialog/Motion/Dialog");
    dialog->CollectButton();
    // Leaving by the back button after collecting must not pay a second time.
    dialog->BackButton();
    Play("wait 0.5 \n expect not dialog RewardDialog");
  }
  // Coins, hints, skips: two paying openings of 100 coins each, with hints and skips still at
  // their starting 2 and 3.
  Play("expect wallet 200 2 3");
}

TEST_F(WheelTest, ItRestsOnTheFieldThatItDrewFromWhereverItIsStopped) {
  Launch();
  Open(DialogIDs::SpinTheWheelDialog);
  SpinTheWheelDialog& wheel = *SpinTheWheelDialog::instance;
  // Eight rounds of eight fields. Rounds 0, 2, 4 and 6 are stopped by hand and the others run out,
  // so each field is reached four times in either way.
  for (int spin = 0; spin < 64; ++spin) {
    const int target = spin % 8;
    // One field gets probability 1 and the others 0, which makes the draw certain.
    for (int field = 0; field < 8; ++field) Reward(fmt::format("spin_reward_{}", field))->probability = field == target;
    wheel.StartSpinning();
    // The wait grows from 1.5 to about 3.45 seconds, so the stop falls at a different point of the
    // turn in each spin.
    game.Wait(1.5 + spin * 0.031);
    // Every other round it stops by itself, which falls at another point of the step.
    if (spin / 8 % 2 == 0) wheel.StopSpinning();
    Play("until dialog SpinCollectRewardDialog");
    ASSERT_EQ(wheel.GetRewardField(), target) << "spin " << spin;
    ASSERT_EQ(Constants::rewardableItemStatic->remoteConfigId, fmt::format("spin_reward_{}", target));
    UIManager::closeDialog.Raise(DialogIDs::SpinCollectRewardDialog);
  }
}

TEST_F(WheelTest, LampPatterns) {
  Launch();
  Open(DialogIDs::SpinTheWheelDialog);
  const Ref<SceneObject> ring = Driver::Object("Wheel/Lamps");
  // Writes the index of the active look for each of the first ten bulbs. Ten digits mean one look
  // per bulb; a bulb with none or two would change the length and fail the comparison.
  const auto firstLooks = [&] {
    std::string looks;
    for (int bulb = 0; bulb < 10; ++bulb) {
      for (const auto look : ring->Child(bulb)->Children()) {
        if (look->IsActiveSelf()) looks += std::to_string(look->SiblingIndex());
      }
    }
    return looks;
  };
  LampsSpinTheWheel& lamps = *ring->Get<LampsSpinTheWheel>();
  game.Wait(0.2);
  EXPECT_EQ(firstLooks(), "2020202020");
  lamps.DoSpinStep();
  EXPECT_EQ(firstLooks(), "0234000000");
  lamps.DoGroupStep();
  lamps.DoGroupStep();
  EXPECT_EQ(firstLooks(), "0000000022");
}

TEST_F(TrackTest, ASecondContinueDoesNotMoveOnAgain) {
  Play("level 20.1 \n tap HelpButton \n wait 0.5 \n tap SkipButton \n until dialog LevelDoneBattlePass \n wait 1");
  const auto dialog = The<BattlepassLevelDoneDialog>("LevelDoneBattlePass/Motion/Dialog");
  dialog->ContinueButtonClicked();
  // Log checks look only at what came after the last gesture began, so a DialogClosed caused by
  // the first click does not count below.
  game.BeginGesture();
  dialog->ContinueButtonClicked();
  Play("expect not log DialogClosed \n level 3.2");
}

TEST_F(TrackTest, ItsFieldsAreMadeAsItsDialogOpensAndGoOnceItHasClosed) {
  Launch();
  // Hidden fields are counted too, so fields that were merely switched off on closing would show
  // up as left over.
  const auto fields = [] { return Scene::FindAll<BattlePassField>(Hidden::Include).size(); };
  const size_t levels = LevelOrder::instance->defaultLevels.size();
  // The second opening shows that the fields are made afresh, one for each level, and do not pile
  // up on those of the first.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(fields(), 0u) << opening;
    Open(DialogIDs::BattlepassCurrentStateDialog);
    EXPECT_EQ(fields(), levels) << opening;
    Play("expect text Field1/Badge/Number 1");
    UIManager::closeDialog.Raise(DialogIDs::BattlepassCurrentStateDialog);
    game.Wait(0.5);
  }
  EXPECT_EQ(fields(), 0u);
}

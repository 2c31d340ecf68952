/*
 * Presents the video offer held by SpecialOfferController and sends the player's choice on.
 * Enabling fills in the reward amounts and subscribes to the wallet's refreshInventory event,
 * which later switches the dialog from its offered to its redeemed look. Watching goes through
 * EconomyManager as a purchase, while Cancel and the back key both end in CloseDialog, which
 * returns control to LevelOrder. The controller's specialOfferOrigin has to be LevelDone by then
 * for the hand-back to take place.
 */
#include "economy/shop/special_offer_rewarded_video_dialog.h"

#include "economy/back_key.h"
#include "economy/shop/special_offer_controller.h"
#include "economy/sound_cue.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/reward_display.h"
#include "economy/wallet/special_offer_item.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(SpecialOfferRewardedVideoDialog, Component);

namespace {

// Null when there is no controller, so callers that read the offer have to check the result first.
Ref<SpecialOfferItem> Offer() {
  return SpecialOfferController::instance ? SpecialOfferController::instance->s_offer_rv_non_watchers : nullptr;
}

}  // namespace

void SpecialOfferRewardedVideoDialog::Describe(ClassInfo<SpecialOfferRewardedVideoDialog>& info) {
  info.Field("coinsReward", &SpecialOfferRewardedVideoDialog::coinsReward)
      .Field("hintsReward", &SpecialOfferRewardedVideoDialog::hintsReward)
      .Field("skipsReward", &SpecialOfferRewardedVideoDialog::skipsReward)
      .Field("coinsRewardHolder", &SpecialOfferRewardedVideoDialog::coinsRewardHolder)
      .Field("hintsRewardHolder", &SpecialOfferRewardedVideoDialog::hintsRewardHolder)
      .Field("skipsRewardHolder", &SpecialOfferRewardedVideoDialog::skipsRewardHolder)
      .Field("offeredParts", &SpecialOfferRewardedVideoDialog::offeredParts)
      .Field("redeemedParts", &SpecialOfferRewardedVideoDialog::redeemedParts);
  info.Operation("WatchVideoButtonClicked", &SpecialOfferRewardedVideoDialog::WatchVideoButtonClicked)
      .Operation("CancelButtonClick", &SpecialOfferRewardedVideoDialog::CancelButtonClick)
      .Operation("BackButton", &SpecialOfferRewardedVideoDialog::BackButton)
      .Operation("CloseDialog", &SpecialOfferRewardedVideoDialog::CloseDialog);
}

void SpecialOfferRewardedVideoDialog::OnEnable() {
  BindBackKey(this, &SpecialOfferRewardedVideoDialog::BackButton);
  EconomyManager::refreshInventory.Add(this, &SpecialOfferRewardedVideoDialog::ShowWhetherRedeemed);
  // The holders and the texts are parallel lists in the order coins, hints, skips. Without an
  // offer an empty reward list is passed.
  ShowRewards(Offer() ? Offer()->rewards : std::vector<OneReward>(),
              {coinsRewardHolder, hintsRewardHolder, skipsRewardHolder}, {coinsReward, hintsReward, skipsReward});
  // The event reports later changes only, so the present state has to be shown once by hand.
  ShowWhetherRedeemed();
}

void SpecialOfferRewardedVideoDialog::OnDisable() {
  // Runs however the dialog goes away, so declining uses up the offer just as watching does.
  if (SpecialOfferController::instance) SpecialOfferController::instance->DeactivateNonWatchers();
  EconomyManager::refreshInventory.Remove(this);
  UnbindBackKey(this);
}

void SpecialOfferRewardedVideoDialog::ShowWhetherRedeemed() {
  // The condition serves as the index: false picks offeredParts, true picks redeemedParts.
  ShowOnly({offeredParts, redeemedParts}, Offer() && Offer()->redeemed);
}

void SpecialOfferRewardedVideoDialog::WatchVideoButtonClicked() {
  Log::Info("WATCH VIDEO BUTTON CLICKED");
  PlayCue(SoundItem::ButtonRegular);
  // Nothing is paid or redrawn here; the redeemed look follows when refreshInventory is raised and
  // the offer reads as redeemed.
  EconomyManager::instance->PurchaseItem(Offer());
}

void SpecialOfferRewardedVideoDialog::CancelButtonClick() {
  Log::Info("CANCEL BUTTON CLICKED");
  PlayCue(SoundItem::ButtonRegular);
  CloseDialog();
}

void SpecialOfferRewardedVideoDialog::CloseDialog() {
  using Origin = SpecialOfferController::SpecialOfferOrigin;
  // Reads and resets the origin in one step. A second call, such as the back key after Cancel,
  // finds Default and returns, so LevelOrder is not told twice that the level's dialog has closed.
  if (std::exchange(SpecialOfferController::instance->specialOfferOrigin, Origin::Default) != Origin::LevelDone) return;
  UIManager::closeDialog.Raise(DialogIDs::SpecialOfferRewardedVideo);
  LevelOrder::instance->LevelCompletedDialogClosed();
}

/*
 * Offers a rewarded video after a level to a player who has watched none. TryShowAfterLevel asks
 * whether the offer is due, activates it and opens the dialog; the question on its own changes
 * nothing but the log. The activation time kept in Prefs stops the offer from falling due again.
 */
#include "economy/shop/special_offer_controller.h"

#include "economy/shop/special_offer_rewarded_video_dialog.h"
#include "economy/wallet/special_offer_item.h"
#include "engine/assets/describe.h"
#include "level/level_order.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"
#include "services/ads/ads_manager.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(SpecialOfferController, Component);

namespace {

constexpr const char* kActivationKey = "timeOfActivationSO_rv_non_w";

}  // namespace

void SpecialOfferController::Describe(ClassInfo<SpecialOfferController>& info) {
  info.Field("s_offer_rv_non_watchers", &SpecialOfferController::s_offer_rv_non_watchers);
}

bool SpecialOfferController::ShouldShowSpecialOfferDialogOnLevelDone() const {
  // The index is one less than the level number: with activateOnLevel 5, index 3 gives 4 and is
  // too early, while index 4 gives 5 and will do. Each instance is tested before its use, so a
  // null one means not due.
  const bool due = LevelOrder::instance &&
                   LevelOrder::instance->startedLevelIndex + 1 >= s_offer_rv_non_watchers->activateOnLevel &&
                   Prefs::GetInt("total_videos_watched") == 0 && AdsManager::instance &&
                   AdsManager::instance->IsRewardedVideoReady(AdPlacementSettings::Location::NonWatchers) &&
                   !Prefs::Has(kActivationKey);
  Log::Info("<color=cyan>SPECIAL OFFER SHOULD SHOW SPECIAL OFFER REWARDED VIDEO DIALOG RETURN {}</color>",
            due ? "TRUE" : "FALSE");
  return due;
}

bool SpecialOfferController::ShouldShowSpecialOfferRewardedVideoDialogNonWatchers() {
  if (!ShouldShowSpecialOfferDialogOnLevelDone()) return false;
  ActivateNonWatchers();
  return true;
}

bool SpecialOfferController::TryShowAfterLevel() {
  if (!ShouldShowSpecialOfferRewardedVideoDialogNonWatchers()) return false;
  specialOfferOrigin = SpecialOfferOrigin::LevelDone;
  // Origin and type are set before the dialog is raised, so that they are in place when it opens.
  SpecialOfferRewardedVideoDialog::rewardedVideoType =
      SpecialOfferRewardedVideoDialog::SpecialOfferRewardedVideoType::Non_watchers;
  UIManager::showDialog.Raise(DialogIDs::SpecialOfferRewardedVideo);
  return true;
}

// An offer that is active, or was activated before, keeps its first stored time.
void SpecialOfferController::ActivateNonWatchers() {
  if (s_offer_rv_non_watchers->active || Prefs::Has(kActivationKey)) {
    return Log::Info("<color=cyan>SPECIAL OFFER----------- ACTIVATE NON WATCHERS RETURN 2-----------</color>");
  }
  BinaryDateString::Store(kActivationKey, Clock::LocalNow(), DateKind::Local);
  s_offer_rv_non_watchers->active = true;
}

// The stored key stays, so ending the offer does not make it due again.
void SpecialOfferController::DeactivateNonWatchers() { s_offer_rv_non_watchers->active = false; }

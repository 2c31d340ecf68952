/*
 * Takes the prize from a shared slot on opening, shows it, and has it collected on closing if the
 * event's end is still flagged. Keeping its own reference lets it refill the slot before
 * CollectRewards is called.
 */
#include "economy/liveops/dialogs/live_ops_reward_dialog.h"

#include "economy/liveops/dialogs/live_ops_leader_board_dialog.h"
#include "economy/liveops/live_ops_controller.h"
#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"
#include "level/level_order.h"
#include "scene/constants.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(LiveOpsRewardDialog, Component);

void LiveOpsRewardDialog::Describe(ClassInfo<LiveOpsRewardDialog>& info) {
  info.Field("parts", &LiveOpsRewardDialog::parts).Field("rewardTexts", &LiveOpsRewardDialog::rewardTexts);
}

void LiveOpsRewardDialog::OnEnable() {
  prize = Constants::rewardableItemStatic;
  if (!prize) return UIManager::closeDialog.Raise(DialogIDs::LiveOpsRewardDialog);
  SetUpRewards(prize);
}

void LiveOpsRewardDialog::OnDisable() {
  if (Constants::showLiveOpsFinishedDialog && LiveOpsController::instance) {
    // The wheel or a notification's gift may have used the slot since.
    Constants::rewardableItemStatic = prize;
    LiveOpsController::instance->CollectRewards(false);
  }
  // Reading the flag also clears it, so the level flow is resumed once for each time it was set,
  // and only after the prize has been collected.
  if (std::exchange(*LiveOpsLeaderBoardDialog::openedFromLevelDone, false))
    LevelOrder::instance->LevelCompletedDialogClosed();
}

void LiveOpsRewardDialog::SetUpRewards(Ref<RewardableItem> item) { ShowRewards(item->rewards, parts, rewardTexts); }

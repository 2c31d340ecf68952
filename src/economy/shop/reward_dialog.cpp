/*
 * Shows the pending reward set, grants it and hands over to what comes next. OnEnable takes the
 * set from a shared static, CollectButton grants it, and each subclass's Leave closes its dialog
 * and chooses what follows. The back key takes the same path as the button, so leaving that way
 * also collects.
 */
#include "economy/shop/reward_dialog.h"

#include "economy/back_key.h"
#include "economy/shop/wheel/spin_the_wheel_controller.h"
#include "economy/wallet/economy_manager.h"
#include "economy/wallet/reward_display.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"
#include "scene/constants.h"
#include "services/device/notifications_manager.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(CollectableRewardDialog, Component);
REGISTER_CLASS(RewardDialog, CollectableRewardDialog);
REGISTER_CLASS(DailyorSpinRewardDialog, CollectableRewardDialog);

void CollectableRewardDialog::Describe(ClassInfo<CollectableRewardDialog>& info) {
  info.Field("rewardHolder", &CollectableRewardDialog::rewardHolder)
      .Field("rewardAmountText", &CollectableRewardDialog::rewardAmountText);
  info.Operation("CollectButton", &CollectableRewardDialog::CollectButton)
      .Operation("BackButton", &CollectableRewardDialog::BackButton);
}

void CollectableRewardDialog::OnEnable() {
  shown = true;
  BindBackKey(this, &CollectableRewardDialog::BackButton);
  uncollected = Constants::rewardableItemStatic;
  // With nothing to show, the dialog asks for its own closing; the back key is already bound by
  // then, and OnDisable unbinds it.
  if (!uncollected) return UIManager::closeDialog.Raise(id);
  SetUpReward(uncollected);
}

void CollectableRewardDialog::OnDisable() {
  shown = false;
  UnbindBackKey(this);
}

void CollectableRewardDialog::SetUpReward(Ref<RewardableItem> item) {
  rewardAmountText->text = item->rewards.empty() ? "" : std::to_string(item->FirstAmount());
  ShowFirstKind(*item, rewardHolder->Children());
}

void CollectableRewardDialog::CollectButton() {
  if (!uncollected) return;
  // Emptied before the grant, so a second tap or the back key finds nothing and returns at once.
  const Ref<RewardableItem> item = std::exchange(uncollected, nullptr);
  // A set that cannot be granted is a fault, but must not trap the player here.
  Faults::Guard(this, [&] { EconomyManager::instance->RewardItem(item); });
  Leave();
}

void RewardDialog::Leave() {
  if (NotificationsManager::instance) NotificationsManager::instance->RewardDialogClosed();
  UIManager::closeDialog.Raise(DialogIDs::RewardDialog);
}

void DailyorSpinRewardDialog::Leave() {
  UIManager::closeDialog.Raise(DialogIDs::SpinCollectRewardDialog);
  // The flag is cleared as it is read, so it serves for one return to the wheel. It is asked first
  // and wins over a time-locked wheel; if neither holds, no dialog is opened in place of this one.
  if (std::exchange(*Constants::spinTheWheelFromBattlePass, false)) {
    UIManager::ReplaceDialog(DialogIDs::SpinTheWheelDialog, Constants::purchaseBattlePassOpenedFrom);
  } else if (SpinTheWheelController::instance->wheelState == SpinTheWheelController::WheelState::TimeLocked) {
    UIManager::ReplaceDialog(DialogIDs::SpinTheWheelDialog, DialogIDs::MainMenu);
  }
}

// The small dialogs that show the reward set in `Constants::rewardableItemStatic` and grant it when it is collected.
#pragma once

#include "engine/core/component.h"
#include "ui/dialogs/dialog_ids.h"

class RewardableItem;
class Text;

class CollectableRewardDialog : public Component {
 public:
  static void Describe(ClassInfo<CollectableRewardDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  /// Shows the set's first entry.
  void SetUpReward(Ref<RewardableItem> item);
  /// Grants once for each opening.
  void CollectButton();
  void BackButton() { CollectButton(); }

 protected:
  CollectableRewardDialog(DialogIDs ownId, bool& enabledFlag) : id(ownId), shown(enabledFlag) {}
  /// After the grant.
  virtual void Leave() = 0;

 private:
  DialogIDs id;
  bool& shown;
  /// Its children are the pictures of coins, hints and skips.
  Ref<SceneObject> rewardHolder;
  Ref<Text> rewardAmountText;
  Ref<RewardableItem> uncollected;
};

/// The gift that a tapped notification brings.
class RewardDialog : public CollectableRewardDialog {
 public:
  RewardDialog() : CollectableRewardDialog(DialogIDs::RewardDialog, isEnabled) {}

  static inline Static<bool> isEnabled;

 private:
  void Leave() override;
};

/// What the wheel stopped on.
class DailyorSpinRewardDialog : public CollectableRewardDialog {
 public:
  DailyorSpinRewardDialog() : CollectableRewardDialog(DialogIDs::SpinCollectRewardDialog, isEnabled) {}

  static inline Static<bool> isEnabled;

 private:
  void Leave() override;
};

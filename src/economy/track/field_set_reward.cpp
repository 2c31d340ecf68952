/*
 * Shows one row of a field's rewards: it keeps a copy of the row for the level and redraws
 * pictures, amounts and material from it whenever the state changes.
 */
#include "economy/track/field_set_reward.h"

#include "engine/assets/describe.h"
#include "engine/render/material.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/dialogs/ui_manager.h"

REGISTER_CLASS(FieldSetReward, Component);

void FieldSetReward::Describe(ClassInfo<FieldSetReward>& info) {
  info.Field("rewardObjects", &FieldSetReward::rewardObjects).Field("rewardAmounts", &FieldSetReward::rewardAmounts);
  info.Operation("Unlock", &FieldSetReward::Unlock);
}

void FieldSetReward::SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool premium) {
  rewards = group.Row(premium);
  rewardLevel = level;
  isVipRewards = premium;
  RefreshRewards(rewardState);
}

void FieldSetReward::RefreshRewards(RewardState state) {
  // An Unlocked row does not fall back to ToBeUnlockedNow, so a later refresh cannot undo the
  // unlocking. Locked and Claimed still replace it.
  if (state != RewardState::ToBeUnlockedNow || rewardState != RewardState::Unlocked) rewardState = state;
  object->SetActive(!IsEmpty());
  for (const Ref<SceneObject> picture : rewardObjects) picture->SetActive(false);

  // Only the free row can be doubled: 50 shows as "x100" after a DoubleFree claim.
  const int64_t factor = !isVipRewards && IsClaimed(TrackClaim::DoubleFree, rewardLevel) ? 2 : 1;
  const Ref<Material> material = IsRewardGray() ? UIManager::instance->grayscaleMatBattlePass : nullptr;
  for (const OneReward& reward : rewards) {
    const auto kind = static_cast<size_t>(reward.itemType);
    // The item type is the index into both lists; a kind without a picture is skipped.
    if (kind >= rewardObjects.size()) continue;
    rewardAmounts.at(kind)->text = fmt::format("x{}", reward.amount * factor);
    rewardObjects[kind]->SetActive(true);
    for (const Ref<Image> image : rewardObjects[kind]->GetAllBelow<Image>(Hidden::Include)) image->material = material;
  }
}

/*
 * Switches reward pictures on and off, using the number of an item type as the index into the
 * panel's lists.
 */
#include "economy/wallet/reward_display.h"

#include "engine/core/scene_object.h"
#include "engine/widgets/text.h"

void ShowRewards(const std::vector<OneReward>& rewards, const std::vector<Ref<SceneObject>>& parts,
                 const std::vector<Ref<Text>>& amounts) {
  for (const Ref<SceneObject> part : parts) part->SetActive(false);
  for (const OneReward& reward : rewards) {
    // A free spin has no place on the panel, and its index 3 would run past a list of three.
    if (!reward.IsBalance()) continue;
    const auto kind = static_cast<size_t>(reward.itemType);
    // Two entries of one kind are not summed; the later amount replaces the earlier.
    amounts.at(kind)->SetText(std::to_string(reward.amount));
    parts.at(kind)->SetActive(true);
  }
}

void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]) objects[i]->SetActive(i == index);
  }
}

void ShowFirstKind(const RewardableItem& item, const std::vector<Ref<SceneObject>>& pictures) {
  // No index equals -1, so every picture is hidden.
  if (item.rewards.empty()) return ShowOnly(pictures, -1);
  ShowOnly(pictures, static_cast<int>(item.rewards.front().itemType));
  if (!item.rewards.front().IsBalance()) throw std::out_of_range("itemType");
}

// The pictures and amounts of one row of a level's field on the reward track: the free row or the golden one.
#pragma once

#include "economy/track/battle_pass_rewards.h"
#include "engine/core/component.h"

class Text;

class FieldSetReward : public Component {
 public:
  enum class RewardState { Locked, ToBeUnlockedNow, Unlocked, Claimed };

  static void Describe(ClassInfo<FieldSetReward>& info);

  void SetBattlePassFieldReward(const BattlePassRewards::GroupOfRewards& group, int level, bool premium);
  void RefreshRewards(RewardState state);
  void Unlock() { RefreshRewards(RewardState::Unlocked); }
  bool IsRewardGray() const { return rewardState != RewardState::Unlocked; }
  bool IsEmpty() const { return rewards.empty(); }
  /// Claiming it opens the wheel.
  bool IsSpin() const { return !IsEmpty() && rewards.front().itemType == OneReward::ItemType::FreeSpin; }

 private:
  /// One for each item type.
  std::vector<Ref<SceneObject>> rewardObjects;
  std::vector<Ref<Text>> rewardAmounts;

  std::vector<OneReward> rewards;
  bool isVipRewards = false;
  int rewardLevel = 0;
  RewardState rewardState = RewardState::Locked;
};

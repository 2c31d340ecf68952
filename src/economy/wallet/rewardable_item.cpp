/*
 * Registers the reward set and its entries as described data, and logs incoming JSON before the
 * base class applies it.
 */
#include "economy/wallet/rewardable_item.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(RewardableItem, RemoteAsset);

void RewardableItem::OneReward::Describe(ClassInfo<OneReward>& info) {
  info.Field("itemType", &OneReward::itemType)
      .Field("amount", &OneReward::amount)
      .Field("probability", &OneReward::probability);
}

void RewardableItem::Describe(ClassInfo<RewardableItem>& info) {
  info.Field("probability", &RewardableItem::probability).Field("rewards", &RewardableItem::rewards);
}

void RewardableItem::LoadFromJson(const std::string& json) {
  // `remoteConfigId` is read before parsing, so the log shows the id held before this text.
  Log::Info("Loading to :{} \n{}", remoteConfigId, json);
  RemoteAsset::LoadFromJson(json);
}

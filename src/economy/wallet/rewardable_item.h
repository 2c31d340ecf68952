// A reward set: what a finished level, a field of the wheel or a prize puts into the wallet.
#pragma once

#include <vector>

#include "economy/wallet/remote_asset.h"

class RewardableItem : public RemoteAsset {
 public:
  struct OneReward {
    enum class ItemType { Coins, Hints, Skips, FreeSpin };

    static void Describe(ClassInfo<OneReward>& info);
    /// Coins, hints or skips: something that the wallet holds.
    bool IsBalance() const { return itemType >= ItemType::Coins && itemType <= ItemType::Skips; }

    ItemType itemType = ItemType::Coins;
    int amount = 0;
    float probability = 0;
  };

  static void Describe(ClassInfo<RewardableItem>& info);
  void LoadFromJson(const std::string& json) override;
  /// The amount that displays show; 0 for a set with no rewards.
  int FirstAmount() const { return rewards.empty() ? 0 : rewards.front().amount; }

  /// Its weight when the wheel draws.
  float probability = 0;
  std::vector<OneReward> rewards;
};

using OneReward = RewardableItem::OneReward;

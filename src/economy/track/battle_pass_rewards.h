// What the reward track pays for each level, and which of it the player has claimed.
#pragma once

#include "economy/wallet/rewardable_item.h"

class BattlePassRewards : public Asset {
 public:
  struct GroupOfRewards {
    static void Describe(ClassInfo<GroupOfRewards>& info);
    const std::vector<OneReward>& Row(bool premium) const { return premium ? vipRewards : freeRewards; }

    std::vector<OneReward> freeRewards, vipRewards;
  };

  static void Describe(ClassInfo<BattlePassRewards>& info);
  std::string GetJson() const;
  /// False, with nothing changed, when the JSON does not fit.
  bool LoadFromJson(const std::string& json);
  /// Empty for a level that the list does not reach.
  const GroupOfRewards& Group(int levelIndex) const;

 private:
  std::vector<GroupOfRewards> battlePassRewards;
};

enum class TrackClaim { Free, DoubleFree, Vip };

bool IsClaimed(TrackClaim claim, int levelIndex);
void StoreClaim(TrackClaim claim, int levelIndex);

/*
 * Holds the list of rewards per level, reads and writes it as JSON, and keeps the claims apart
 * from it, as one stored key for each kind of claim and level.
 */
#include "economy/track/battle_pass_rewards.h"

#include "engine/assets/describe.h"
#include "platform/storage/prefs.h"

REGISTER_CLASS(BattlePassRewards, Asset);

namespace {

/// Such as "BattlePassVipCollected12".
std::string KeyOf(TrackClaim claim, int levelIndex) {
  // The enumerator's name is part of the stored key, so renaming one would orphan the claims
  // already saved. DoubleFree for level 3 gives "BattlePassDoubleFreeCollected3".
  return fmt::format("BattlePass{}Collected{}", EnumName(claim), levelIndex);
}

}  // namespace

void BattlePassRewards::GroupOfRewards::Describe(ClassInfo<GroupOfRewards>& info) {
  info.Field("freeRewards", &GroupOfRewards::freeRewards).Field("vipRewards", &GroupOfRewards::vipRewards);
}

void BattlePassRewards::Describe(ClassInfo<BattlePassRewards>& info) {
  info.Field("battlePassRewards", &BattlePassRewards::battlePassRewards);
}

std::string BattlePassRewards::GetJson() const { return WriteJson(*this); }

bool BattlePassRewards::LoadFromJson(const std::string& json) { return ReadJson(*this, json); }

const BattlePassRewards::GroupOfRewards& BattlePassRewards::Group(int levelIndex) const {
  // Static, so that the returned reference stays valid. With three groups, indices 3 and -1 both
  // end up here.
  static const GroupOfRewards kNothing;
  return levelIndex >= 0 && levelIndex < std::ssize(battlePassRewards) ? battlePassRewards[levelIndex] : kNothing;
}

bool IsClaimed(TrackClaim claim, int levelIndex) { return Prefs::Has(KeyOf(claim, levelIndex)); }

void StoreClaim(TrackClaim claim, int levelIndex) { Prefs::Claim(KeyOf(claim, levelIndex)); }

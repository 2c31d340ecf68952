// Shows a list of rewards on a panel that has a place for coins, one for hints and one for skips.
#pragma once

#include <vector>

#include "economy/wallet/rewardable_item.h"

class SceneObject;
class Text;

/// `parts` and `amounts` are in the order of the item types. Only the parts that the list names stay shown.
void ShowRewards(const std::vector<OneReward>& rewards, const std::vector<Ref<SceneObject>>& parts,
                 const std::vector<Ref<Text>>& amounts);

/// Shows the object at `index` and hides the others; all of them, for an index that is not in the list.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index);

/// Of the pictures of coins, hints and skips, shows the one for the set's first entry; none for an empty set. Throws
/// for an entry of another kind.
void ShowFirstKind(const RewardableItem& item, const std::vector<Ref<SceneObject>>& pictures);

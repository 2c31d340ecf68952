// The prize of a finished live event. It is granted when the dialog goes, however that comes about.
#pragma once

#include "engine/core/component.h"

class RewardableItem;
class Text;

class LiveOpsRewardDialog : public Component {
 public:
  static void Describe(ClassInfo<LiveOpsRewardDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void SetUpRewards(Ref<RewardableItem> item);

 private:
  /// Coins, hints, skips.
  std::vector<Ref<SceneObject>> parts;
  std::vector<Ref<Text>> rewardTexts;
  Ref<RewardableItem> prize;
};

// One level's field on the reward track: its badge on the road, a golden reward above and a free one below.
#pragma once

#include "economy/track/battle_pass_rewards.h"
#include "engine/core/component.h"

class Button;
class FieldSetReward;
class Image;
class Text;

class BattlePassField : public Component {
 public:
  /// The numbers are places in the lists of button looks.
  enum class RowState { Locked = 0, Claimed = 2, Claim = 3, FreeSpin = 4, ClaimOrDouble = 5, VipSpin = 6 };

  static void Describe(ClassInfo<BattlePassField>& info);
  void OnStart() override;
  void OnFrame() override;

  void SetBattlePassField(const BattlePassRewards::GroupOfRewards& rewards, int level);
  void RefreshButtonStates();
  void TopRewardsButton();
  void BottomRewardsButton();
  void FreeDoubleRewardButtonClicked();
  /// Brings the rewards into colour, at the right moment of the unlocking.
  void UnlockRewards();
  void AnimateProgressFromThis() { animateProgressFromThis = true; }
  void AnimateProgressToThis() { animateProgressToThis = true; }

  /// Where the marker stands.
  Ref<SceneObject> lockedPosition;
  Ref<Image> fillGlowImage;

 private:
  RowState VipStateOfDoneLevel() const;
  RowState FreeStateOfDoneLevel() const;
  void SetVipState(RowState state);
  void SetFreeState(RowState state);
  void SetLevelCompletedState(bool completed);
  void SetRewardsUpForFreeVideoOffer(bool offered);
  void Claim(RowState state, bool premium);
  void OpenWheel() const;
  Routine ProgressFromThis();
  Routine ProgressToThis();

  Ref<Text> levelText;
  Ref<SceneObject> lockedBadge, completedBadge;
  /// Half full once the level is done, and full once the next is too.
  Ref<Image> levelFillImage;
  Ref<Button> topButton, bottomButton;
  /// A state that a row never has may be left empty.
  std::vector<Ref<SceneObject>> vipButtonStates, freeButtonStates;
  Ref<SceneObject> goldenActiveObject, goldenInactiveObject, silverActiveObject, silverInactiveObject;
  Ref<FieldSetReward> fieldSetRewardVip, fieldSetRewardFree;
  /// It is in the level-done dialog, not in the overview.
  bool isLevelDoneField = true;

  int levelId = 0;
  RowState vipState = RowState::Locked;
  RowState freeState = RowState::Locked;
  bool animateProgressFromThis = false;
  bool animateProgressToThis = false;
};

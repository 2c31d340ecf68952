// Shows what the once-only offer gives, and lets the player watch its video or decline.
#pragma once

#include "engine/core/component.h"

class Text;

class SpecialOfferRewardedVideoDialog : public Component {
 public:
  enum class SpecialOfferRewardedVideoType { Non_watchers };

  static void Describe(ClassInfo<SpecialOfferRewardedVideoDialog>& info);
  void OnEnable() override;
  void OnDisable() override;

  void WatchVideoButtonClicked();
  void CancelButtonClick();
  void BackButton() { CloseDialog(); }
  /// Hands back to the level flow.
  void CloseDialog();

  static inline Static<SpecialOfferRewardedVideoType> rewardedVideoType;

 private:
  void ShowWhetherRedeemed();

  Ref<Text> coinsReward, hintsReward, skipsReward;
  Ref<SceneObject> coinsRewardHolder, hintsRewardHolder, skipsRewardHolder;
  /// Shown before and after the video has paid.
  Ref<SceneObject> offeredParts, redeemedParts;
};

// Speech bubbles that tell what a place in the live event wins.
#pragma once

#include "engine/core/component.h"

class Animator;
class RewardableItem;
class Text;

/// Beside a row of the leaderboard.
class BubbleRewardInfo : public Component {
 public:
  static void Describe(ClassInfo<BubbleRewardInfo>& info);
  /// `place` counts from 0.
  void SetUpRewards(Ref<RewardableItem> item, int place);

 private:
  /// First, second, third, and every other place.
  std::vector<Ref<SceneObject>> trophies;
  /// Coins, hints, skips.
  std::vector<Ref<SceneObject>> parts;
  std::vector<Ref<Text>> rewardTexts;
};

/// For a row of buttons, one to each place.
class LeaderboardPresentReward : public Component {
 public:
  static void Describe(ClassInfo<LeaderboardPresentReward>& info);

  void ShowGoldBubble() { ShowBubble(0); }
  void ShowSilverBubble() { ShowBubble(1); }
  void ShowBronzeBubble() { ShowBubble(2); }
  void ShowNthBubble() { ShowBubble(3); }
  void HideBubble();
  void PickUpReward() { HideBubble(); }

 private:
  void ShowBubble(int place);

  /// Its "open" clip brings in its first two children.
  Ref<Animator> bubbleAnimation;
  Ref<SceneObject> coinsRewardHolder, hintsRewardHolder, skipsRewardHolder;
  Ref<Text> coinsReward, hintsReward, skipsReward;
  Ref<SceneObject> Image1stPlace, Image2ndPlace, Image3rdPlace, ImageNthPlace;
};

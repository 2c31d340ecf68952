/*
 * Fills and places the bubbles that show a place's prize. Both kinds show one trophy picture for
 * the place, then hand the reward's parts and texts to ShowRewards. One is given its reward by the
 * caller, while the other looks it up itself and plays an opening clip.
 */
#include "economy/liveops/dialogs/prize_bubbles.h"

#include "economy/liveops/live_ops_controller.h"
#include "economy/wallet/reward_display.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/text.h"

REGISTER_CLASS(BubbleRewardInfo, Component);
REGISTER_CLASS(LeaderboardPresentReward, Component);

void BubbleRewardInfo::Describe(ClassInfo<BubbleRewardInfo>& info) {
  info.Field("trophies", &BubbleRewardInfo::trophies)
      .Field("parts", &BubbleRewardInfo::parts)
      .Field("rewardTexts", &BubbleRewardInfo::rewardTexts);
}

void BubbleRewardInfo::SetUpRewards(Ref<RewardableItem> item, int place) {
  // Places beyond the list share its last trophy: with four trophies, place 7 is held to 3, and
  // place 1 stays 1.
  ShowOnly(trophies, std::min(place, static_cast<int>(trophies.size()) - 1));
  ShowRewards(item->rewards, parts, rewardTexts);
}

void LeaderboardPresentReward::Describe(ClassInfo<LeaderboardPresentReward>& info) {
  info.Field("bubbleAnimation", &LeaderboardPresentReward::bubbleAnimation)
      .Field("coinsRewardHolder", &LeaderboardPresentReward::coinsRewardHolder)
      .Field("hintsRewardHolder", &LeaderboardPresentReward::hintsRewardHolder)
      .Field("skipsRewardHolder", &LeaderboardPresentReward::skipsRewardHolder)
      .Field("coinsReward", &LeaderboardPresentReward::coinsReward)
      .Field("hintsReward", &LeaderboardPresentReward::hintsReward)
      .Field("skipsReward", &LeaderboardPresentReward::skipsReward)
      .Field("Image1stPlace", &LeaderboardPresentReward::Image1stPlace)
      .Field("Image2ndPlace", &LeaderboardPresentReward::Image2ndPlace)
      .Field("Image3rdPlace", &LeaderboardPresentReward::Image3rdPlace)
      .Field("ImageNthPlace", &LeaderboardPresentReward::ImageNthPlace);
  info.Operation("ShowGoldBubble", &LeaderboardPresentReward::ShowGoldBubble)
      .Operation("ShowSilverBubble", &LeaderboardPresentReward::ShowSilverBubble)
      .Operation("ShowBronzeBubble", &LeaderboardPresentReward::ShowBronzeBubble)
      .Operation("ShowNthBubble", &LeaderboardPresentReward::ShowNthBubble)
      .Operation("HideBubble", &LeaderboardPresentReward::HideBubble)
      .Operation("PickUpReward", &LeaderboardPresentReward::PickUpReward);
}

void LeaderboardPresentReward::ShowBubble(int place) {
  ShowOnly({Image1stPlace, Image2ndPlace, Image3rdPlace, ImageNthPlace}, place);
  // Places count from 0 here and from 1 in the lookup, so the gold bubble asks for reward 1, and
  // the last button asks for reward 4 on behalf of the lower places. Holders and texts must keep
  // the same order, as they are matched by position.
  ShowRewards(LiveOpsController::instance->GetRewardFromEvent(place + 1)->rewards,
              {coinsRewardHolder, hintsRewardHolder, skipsRewardHolder}, {coinsReward, hintsReward, skipsReward});
  SceneObject& bubble = *bubbleAnimation->object;
  // Only the height follows this object; the bubble keeps its own x and z.
  bubble.SetPosition(WithY(bubble.Position(), object->Position().y));
  // The clip brings these two in, so they are hidden first; left active from an earlier showing,
  // they would be seen before it does.
  bubble.Child(0)->SetActive(false);
  bubble.Child(1)->SetActive(false);
  bubble.SetActive(true);
  bubbleAnimation->SetTrigger("open");
}

void LeaderboardPresentReward::HideBubble() { bubbleAnimation->object->SetActive(false); }

// What the videos pay in the running game. The play scripts of the wheel, the track and the offer show the rest.
#include "economy/wallet/economy_manager.h"
#include "services/ads/ads_manager.h"
#include "support/game_test.h"
#include "ui/sound/sound_manager.h"

namespace {

using enum AdPlacementSettings::Location;

class VideoRewards : public GameTest {
 protected:
  void SetUp() override { Play("level 3.2 \n wait 3"); }

  void Watch(Ref<PurchasableItem> item, AdsManager::Location location) {
    // A failed ASSERT leaves only Watch, so a video that is not ready is not started, but the test
    // that called goes on.
    ASSERT_TRUE(AdsManager::instance->IsRewardedVideoReady(location));
    AdsManager::instance->PlayVideoForItem(item, location);
    Play("until shown AdRewardEarned \n tap CloseAd \n wait 6");
  }
};

TEST_F(VideoRewards, AShopVideoPaysItsOwnItemUntilItsLimit) {
  const auto hint = Assets::Load<PurchasableItem>("economy/items#hint_pack_video");
  const auto skip = Assets::Load<PurchasableItem>("economy/items#skip_pack_video");
  // The same item goes through three locations, to show that the pay follows the item and not the
  // place where the video was offered.
  Watch(hint, ShopItemHints);
  Watch(hint, BckupRVOffer);
  Watch(hint, RemoveAdsForXHours);
  Watch(skip, ShopItemSkips);
  Watch(skip, ShopItemSkips);
  // Three hint videos and two skip videos make the five watched. After the restart the skip
  // location is used up by its two, while the hint location, used once, is still ready.
  Play("expect wallet 0 4 5 \n expect pref total_videos_watched 5 \n restart \n wait 4");
  EXPECT_FALSE(AdsManager::instance->IsRewardedVideoReady(ShopItemSkips));
  EXPECT_TRUE(AdsManager::instance->IsRewardedVideoReady(ShopItemHints));
}

TEST_F(VideoRewards, TheGameIsSilentUnderAnAd) {
  // Music has to be on beforehand, or finding it off under the ad would prove nothing.
  ASSERT_TRUE(*SoundManager::musicOn);
  AdsManager::instance->PlayVideoForItem({}, RemoveAdsForXHours);
  Play("until shown RewardedAd \n wait 0.1");
  EXPECT_FALSE(*SoundManager::musicOn);
  Play("tap CloseAd \n wait 0.1");
  EXPECT_TRUE(*SoundManager::musicOn);
}

TEST_F(VideoRewards, RemovingAdsLeavesTheVideos) {
  // The interstitial must be there first, so that its absence afterwards is due to RemoveAds.
  EXPECT_TRUE(AdsManager::instance->IsInterstitialAvailable(Start));
  EconomyManager::instance->inventory->RemoveAds();
  EXPECT_FALSE(AdsManager::instance->IsInterstitialAvailable(Start));
  EXPECT_FALSE(AdsManager::instance->IsAppOpenAvailable(Resume));
  EXPECT_TRUE(AdsManager::instance->IsRewardedVideoReady(LevelEnd));
}

}  // namespace

// The one door for advertisements. Callers name a location, never a network or a unit; after a rewarded video this
// pays the reward that belongs to that location.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "services/ads/ad_placement_settings.h"

class PurchasableItem;

/// A request that no placement allows does nothing. Only `IsRewardedVideoReady` and `HasAppOpenAd` ask whether an ad
/// has really loaded.
class AdsManager : public Component {
 public:
  using Location = AdPlacementSettings::Location;

  static inline Instance<AdsManager> instance;

  static void Describe(ClassInfo<AdsManager>& info);
  void OnCreate() override { instance = this; }

  /// The first call starts the networks and units, which takes a few seconds.
  void InitializeAds();

  void LoadInterstitial(Location location);
  bool IsInterstitialAvailable(Location location) const;
  void ShowInterstitial(Location location);
  void InterstitialClicked() {}

  void RequestVideo(Location location);
  bool IsRewardedVideoReady(Location location) const;
  /// `item` may be empty for a location whose reward is no shop item.
  void PlayVideoForItem(Ref<PurchasableItem> item, Location location);
  /// The unit's, when the network reports the reward.
  void RewardVideoWatched();

  bool IsRewardedInterstitialReady(Location location) const;
  void ShowRewardedInterstitial(Location location);
  void RewardedInterstitialWatched();

  void ShowBanner(Location location);
  void HideBanner(Location location);

  void RequestAppOpen(Location location);
  bool IsAppOpenAvailable(Location location) const;
  bool HasAppOpenAd(Location location) const;
  void ShowAppOpen(Location location);

  /// Counts a finished level for the placements' limits.
  void LevelDone();
  /// In local time; now when an ad is allowed already.
  Moment GetNextAvailableTime(Location location) const;

  void ResetSettings();
  void TestAdsSet(const std::string& text);

  /// Raised on every earned reward, before it is paid.
  Event<> rewardedVideoWatched;
  bool initialized = false;

 private:
  using Kind = bool (AdPlacementSettings::*)() const;

  Routine StartUp();
  std::vector<Ref<AdPlacementSettings>> At(Location location) const;
  /// The first placement of that kind there whose limits allow an ad.
  Ref<AdPlacementSettings> Allowed(Location location, Kind kind) const;
  /// The same, but none when the player has had the ads removed there.
  Ref<AdPlacementSettings> AllowedUnlessRemoved(Location location, Kind kind) const;
  void PayReward();

  std::vector<Ref<AdPlacementSettings>> adPlacements;
  std::vector<Ref<AdUnitId>> adUnits;
  /// Those of the latest rewarded video.
  Ref<PurchasableItem> tempItem;
  Location currentLocation = Location::Start;
};

// An ad unit: one slot at one ad network. It makes and drives the adapter that loads and shows its ads.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "platform/ads/ad.h"

class AdPlacementSettings;
class CustomAdInstance;
class SceneObject;

/// A unit of the default region's network.
class AdUnitId : public Asset {
 public:
  enum class AdProvider { AdMob, Anzu, Adverty, AdInMo, AdMix, Russian };
  enum class AdType {
    Interstitial,
    NativeInterstitial,
    RewardedInterstitial,
    RewardedVideo,
    Banner,
    NativeBanner,
    AppOpen,
    InGameAdd,
  };

  static void Describe(ClassInfo<AdUnitId>& info);

  std::string GetJson() const;
  void LoadFromJson(const std::string& json);

  /// Whether its provider serves the player's region.
  bool CanInitialize() const;
  /// A unit of a type that its network does not serve is switched off.
  virtual void InitializeAd();
  virtual bool HasAdReady() const;
  virtual void LoadAd();
  virtual void ShowAd(Ref<AdPlacementSettings> placement);
  virtual void HideAd();

  // What its adapter reports.
  void AdLoaded();
  void AdShown();
  void AdClosed();
  void AdRewarded();
  void AdRewardedInterstitial();
  void DidNotFinishVideo();
  void AdClicked();

  std::string remoteConfigId;
  std::string uniqueId;
  bool isEnabled = true;
  /// An ad is loaded and not yet shown.
  bool isReady = false;
  bool isNative = false;
  AdProvider adProvider = AdProvider::AdMob;
  AdType adType = AdType::Interstitial;
  std::string adUnitIdAndroid;
  std::string adUnitIdIos;
  BannerPosition bannerPosition = BannerPosition::Top;

 protected:
  void RefuseType();

  /// A unit may serve several placements; the close is booked on the one that showed the ad.
  Ref<AdPlacementSettings> currentPlacementSettings;

 private:
  Ref<CustomAdInstance> customAdInstance;
};

/// A unit of the other region's network.
class AdUnitId_Russian : public AdUnitId {
 public:
  static void Describe(ClassInfo<AdUnitId_Russian>& info);

  void InitializeAd() override;
  bool HasAdReady() const override { return isReadyYandex || isReadyMytarget; }
  void LoadAd() override;
  void ShowAd(Ref<AdPlacementSettings> placement) override;
  void HideAd() override;

  void AdShownYandex() { isReadyYandex = false; }
  void AdShownMyTarget() { isReadyMytarget = false; }

  std::string adUnitIdYandex;
  /// The region's second network has no adapter that loads, so its slot is only carried in the unit's JSON.
  std::int64_t adUnitIdMyTarget = 0;
  bool isReadyYandex = false;
  bool isReadyMytarget = false;

 private:
  Ref<CustomAdInstance> customAdInstanceYandex;
};

// The adapters of the default region's network, one for each type of unit.
#pragma once

#include "services/ads/adapters/network_ad_instance.h"

/// It makes its request in the next poll, so that several loads in one frame ask only once.
class CustomAdMobInterstitialInstance : public NetworkAdInstance {
 public:
  CustomAdMobInterstitialInstance();
  void OnFrame() override;
  void Load(Ref<AdUnitId> unit) override;

 private:
  bool requestPending = false;
};

class CustomAdMobRewardedInterstitialInstance : public NetworkAdInstance {
 public:
  CustomAdMobRewardedInterstitialInstance();
  void Show() override;
};

class CustomAdMobRewardedInstance : public NetworkAdInstance {
 public:
  CustomAdMobRewardedInstance();
};

/// A banner is loaded hidden.
class CustomAdMobBannerInstance : public NetworkAdInstance {
 public:
  CustomAdMobBannerInstance();
  void Show() override;
  void Hide() override;

 private:
  void Paid(const AdValue& value) override;
};

/// Its ad goes stale after four hours.
class CustomAdMobAppOpenInstance : public NetworkAdInstance {
 public:
  CustomAdMobAppOpenInstance();
  void Show() override;

 private:
  void RequestAd() override;
  void Loaded() override;
  void LoadFailed(const std::string& error) override;

  Moment loadTime;
};

// The network serves no native ads, so units of these types are never ready.
class CustomAdMobNativeInterstitialInstance : public CustomAdInstance {};
class CustomAdMobNativeBannerInstance : public CustomAdInstance {};

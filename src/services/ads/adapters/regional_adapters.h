// The adapters of the other region's networks. They report no revenue.
#pragma once

#include "services/ads/adapters/network_ad_instance.h"

class RegionalAdInstance : public NetworkAdInstance {
 protected:
  /// `demoUnitId` is asked for in place of the unit's own on a test device.
  RegionalAdInstance(Habits habits, const char* demoUnitId) : NetworkAdInstance(habits), demoUnitId(demoUnitId) {}

  void Loaded() override { AdLoadedYandex(); }
  void Opened() override { AdShownYandex(); }

 private:
  void RequestAd() override;
  const AdNetwork& Provider() const override;
  std::string UnitId() const override;
  void Paid(const AdValue& /*value*/) override {}

  const char* demoUnitId;
};

class CustomYandexInterstitialInstance : public RegionalAdInstance {
 public:
  CustomYandexInterstitialInstance();
};

class CustomYandexRewardedInstance : public RegionalAdInstance {
 public:
  CustomYandexRewardedInstance();

 private:
  void Loaded() override;
  void Opened() override;
};

// The region's second network is not connected.
class CustomMyTargetInterstitialInstance : public CustomAdInstance {};
class CustomMyTargetRewardedInstance : public CustomAdInstance {};

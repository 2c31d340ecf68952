// A simple pause between interstitials, by place. The ads manager goes by the placements' limits instead.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class InterstitialSettings : public Asset {
 public:
  enum class InterstitialLocation { All, SessionStart, GameOver };

  struct InterstitialLocationSettings {
    static void Describe(ClassInfo<InterstitialLocationSettings>& info);

    InterstitialLocation location = InterstitialLocation::All;
    int secondsLimit = 60;
    /// Seconds since the start of the game.
    float realTimeOfShown = -1000;
  };

  static void Describe(ClassInfo<InterstitialSettings>& info);
  static std::string GetEventNameForLocation(InterstitialLocation loc);

  bool IsInterstitialAvailable(InterstitialLocation loc) const;
  void InterstitialShown(InterstitialLocation loc);
  void LoadFromJson(const std::string& json);

 private:
  bool isLimitForAllActive = false;
  std::vector<InterstitialLocationSettings> locations;
};

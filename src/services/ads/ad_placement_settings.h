// A placement: one place in the game where one kind of ad may appear, with its units and its limits on how often.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/clock.h"

class AdUnitId;

class AdPlacementSettings : public Asset {
 public:
  enum class Location {
    Start,
    LevelComplete,
    LevelEnd,
    GameScreen,
    MainMenu,
    Resume,
    SpinAgain,
    ShopItemCoins,
    ShopItemHints,
    GamePlayScreenSkipMini,
    ShopItemSkips,
    RemoveAdsForXHours,
    NonWatchers,
    BckupRVOffer,
    BattlePass,
  };

  struct AdLimit {
    enum class LimitType { MaxNumberInTimeFrame, MaxNumberInLevelFrame };

    static void Describe(ClassInfo<AdLimit>& info);

    LimitType limitType = LimitType::MaxNumberInTimeFrame;
    /// At most this many ads in `timeLimit` seconds; 0 always allows.
    int numOfImpressions = 0;
    int timeLimit = 0;
    /// The levels that must be finished between two ads.
    int levelNumberLimit = 0;
  };

  static void Describe(ClassInfo<AdPlacementSettings>& info);
  void OnEnable() override { LoadTimes(); }

  std::string GetJson() const;
  /// Placements are not overridden remotely.
  void LoadFromJson(const std::string& /*json*/) {}

  // Limits.
  bool CanShowAd() const;
  bool CheckLimit(const AdLimit& limit) const;
  /// When the first time limit will next allow an ad, in local time; now if it does already.
  Moment GetNextAvailableTime() const;
  /// Books an ad that has closed.
  void DidShowAd();
  void LevelDone() { ++numOfLevelsShown; }

  // Its kind follows from its units.
  bool IsInterstitial() const;
  bool IsBanner() const;
  bool IsRewarded() const;
  bool IsRewardedInterstitial() const;
  bool IsAppOpen() const;

  /// True only when the regular unit was shown, not the native one.
  bool TryAndShowInterstitial() { return ShowInOrder("Interstitial", "interstitial"); }
  void TryAndShowBanner() { ShowInOrder("Banner", "banner"); }
  bool TryAndShowRewarded() { return ShowFirst(); }
  bool TryAndShowRewardedInterstitial() { return ShowFirst(); }
  void TryAndShowAppOpen() { ShowFirst(); }
  void HideBanner();
  /// Switches it on exactly when its first unit belongs to the player's region.
  void CheckIfEnabled();

  std::string remoteConfigId;
  /// Names its stored history.
  std::string uniqueId;
  bool isEnabled = true;
  /// One unit, or a regular and then a native one.
  std::vector<Ref<AdUnitId>> adUnitIds;
  bool nativeIsFirst = false;
  Location location = Location::Start;
  std::vector<AdLimit> limitConditions;
  bool allLimitsMustBeOk = true;

 private:
  void LoadTimes();
  void SaveTimes() const;
  /// The end of the time in which a time limit refuses; nothing when it allows.
  std::optional<Moment> BlockedUntil(const AdLimit& limit) const;
  bool HasUnits() const;
  bool ShowIfReady(AdUnitId& unit);
  bool ShowFirst();
  bool ShowInOrder(const char* title, const char* kind);

  /// When its ads closed, oldest first.
  std::vector<Moment> timesWhenShown;
  int numOfLevelsShown = 0;
};

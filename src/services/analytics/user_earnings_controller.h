// What the player's ads have earned over all time, in US dollars, and the count and length of their sessions.
#pragma once

#include "engine/core/component.h"

class UserEarningsController : public Component {
 public:
  static inline Instance<UserEarningsController> instance;
  /// With the amount, and whether an ad earned it.
  static inline Static<Event<float, bool>> addNewUserEarningsEvent;

  static void Describe(ClassInfo<UserEarningsController>& info);
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override { OnFocus(false); }

  float getTotalUserEarningsInUsDollars() const;
  /// Each gives what was earned since its previous call.
  float getUserTotalEarningsInUsDollarsForLevelComplete(int levelIndex);
  float getUserAdsEarningsInUsDollarsForLevelComplete(int levelIndex);
  void ResetRevenueForCurrentSession();

  int GetSessionsCount() const;
  /// In seconds.
  double GetTimeSpentInApplication() const { return totalTimeSpan + GetCurrentSessionTimeSpan(); }
  double GetCurrentSessionTimeSpan() const;

 private:
  void AddEarnings(float amount, bool isAd);
  void EnterSession();
  void LeaveSession();

  float currentSessionRevenue = 0;
  float currentSessionRevenueForAds = 0;
  /// The seconds of the earlier sessions.
  double totalTimeSpan = 0;
  Moment currentSessionStartTime;
  bool hasFocus = false;
};

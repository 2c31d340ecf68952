// What all working adapters share. They hold one ad at a time. The network's events only set flags, and each frame
// acts on those in a fixed order.
#pragma once

#include <memory>
#include <optional>

#include "platform/ads/ad_network.h"
#include "services/ads/adapters/custom_ad_instance.h"

class NetworkAdInstance : public CustomAdInstance {
 public:
  void OnFrame() override;
  void Load(Ref<AdUnitId> unit) override;
  void Show() override;

 protected:
  struct Habits {
    AdKind kind;
    /// The name of the delayed call that asks for the next ad.
    const char* requestCall;
    double secondsAfterClose = 1;
    /// Without it, an ad that failed to show is kept for another try.
    std::optional<double> secondsAfterFailedShow;
  };

  explicit NetworkAdInstance(Habits habits) : habits(habits) {}

  /// Drops the ad that is held and asks for another.
  virtual void RequestAd();
  // As they stand, these serve the default region.
  virtual const AdNetwork& Provider() const;
  virtual std::string UnitId() const;
  virtual void Loaded() { AdLoaded(); }
  virtual void LoadFailed(const std::string& error);
  virtual void Opened() { AdShown(); }
  virtual void Paid(const AdValue& value);

  std::shared_ptr<Ad> ad;

 private:
  struct News {
    bool loaded = false, opened = false, failedToShow = false, rewarded = false, closed = false;
    std::optional<std::string> loadError;
    std::optional<AdValue> paid;
  };

  void Take(const Request<std::shared_ptr<Ad>>& answer);
  void RequestAgain(double seconds);
  void FailedToShow();
  void Rewarded();
  void Closed();
  void CheckIfEarnedReward();

  const Habits habits;
  News news;
  int requestsMade = 0;
  bool didEarnReward = false;
};

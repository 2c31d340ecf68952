// One loaded advertisement. The local networks have nothing to sell, so it shows a card that says what it stands for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "platform/service.h"

class ServiceCard;

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, Banner, AppOpen };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

/// What one impression earned.
struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
  AdPrecision precision = AdPrecision::Unknown;
};

struct AdRequest {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
  BannerPosition position = BannerPosition::Bottom;
};

/// Dropping the pointer destroys the ad, but a full-screen one that is up stays to report its reward and its closing.
class Ad : public Service, public std::enable_shared_from_this<Ad> {
 public:
  static constexpr int kSecondsToReward = 3;

  Ad(const Settings& settings, AdRequest request, std::string networkName);
  ~Ad();

  /// A full-screen ad shows once.
  bool CanShow() const { return !used; }
  void Show();
  /// Only a banner can be hidden.
  void Hide();

  const std::string& UnitId() const { return request.unitId; }
  const std::string& NetworkName() const { return networkName; }

  /// They come in this order, all after the frame of `Show`. A banner is neither opened nor closed.
  Event<> opened;
  Event<> impression;
  Event<const AdValue&> paid;
  Event<> rewarded;
  Event<> closed;
  /// Comes in place of all the others.
  Event<> failedToShow;

 private:
  void ShowBanner();
  void ShowFullScreen();
  void ReportImpression();
  Routine CountDown();

  AdRequest request;
  std::string networkName;
  Ref<ServiceCard> card;
  bool used = false;
};

// A shop item that gives a whole list of rewards and is offered only at certain times.
#pragma once

#include "economy/wallet/purchasable_item.h"
#include "economy/wallet/rewardable_item.h"

class SpecialOfferItem : public PurchasableItem {
 public:
  static void Describe(ClassInfo<SpecialOfferItem>& info);

  std::vector<OneReward> rewards;
  /// Seconds.
  float duration = 0;
  /// The first level, counted from 1, after which it is offered.
  int activateOnLevel = 0;
  bool active = false;
  double offerNorAvailableForXHours = 0;
  int maxActivationCount = 0;
  std::string oldPrice;
  /// Its `rewards` have been paid, so another video pays nothing. Lasts for the run, as the offer does.
  bool redeemed = false;
};

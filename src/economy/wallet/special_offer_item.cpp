/*
 * Registers the fields that a special offer adds to those of a shop item.
 */
#include "economy/wallet/special_offer_item.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(SpecialOfferItem, PurchasableItem);

void SpecialOfferItem::Describe(ClassInfo<SpecialOfferItem>& info) {
  // `redeemed` is left out: it is a mark of the current run, set by `EconomyManager::Redeem`, and
  // no part of the offer's configuration.
  info.Field("rewards", &SpecialOfferItem::rewards)
      .Field("duration", &SpecialOfferItem::duration)
      .Field("activateOnLevel", &SpecialOfferItem::activateOnLevel)
      .Field("active", &SpecialOfferItem::active)
      .Field("offerNorAvailableForXHours", &SpecialOfferItem::offerNorAvailableForXHours)
      .Field("maxActivationCount", &SpecialOfferItem::maxActivationCount)
      .Field("oldPrice", &SpecialOfferItem::oldPrice);
}

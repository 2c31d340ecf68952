/*
 * Registers the remote asset whose id list SortChildShopItems reads for its row.
 */
#include "economy/shop/shop_item_sort.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(ShopItemSort, RemoteAsset);

void ShopItemSort::Describe(ClassInfo<ShopItemSort>& info) { info.Field("Order", &ShopItemSort::Order); }

// The order of a shop row's cards, as item ids.
#pragma once

#include <vector>

#include "economy/wallet/remote_asset.h"

class ShopItemSort : public RemoteAsset {
 public:
  static void Describe(ClassInfo<ShopItemSort>& info);

  std::vector<std::string> Order;
};

// Downloads the icons of the recommended games, one at a time and each only once.
#pragma once

#include "engine/core/component.h"
#include "services/ads/cross_promo_item.h"

class CrossPromoController : public Component {
 public:
  static inline Instance<CrossPromoController> instance;

  static void Describe(ClassInfo<CrossPromoController>& info);
  void OnCreate() override { instance = this; }

  void SetUpCrossPromo() { Run(DownloadIcons(crossPromoData->crossDatas)); }

  Ref<CrossPromoItem> crossPromoData;

 private:
  static Routine DownloadIcons(std::vector<CrossPromoItem::CrossData> games);
};

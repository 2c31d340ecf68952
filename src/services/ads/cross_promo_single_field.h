// One recommended game on screen: its icon and name, and a tap that opens its store page.
#pragma once

#include "engine/core/component.h"
#include "services/ads/cross_promo_item.h"

class Button;
class Image;
class Text;

class CrossPromoSingleField : public Component {
 public:
  static void Describe(ClassInfo<CrossPromoSingleField>& info);
  void OnEnable() override;
  void OnDisable() override;

  /// Shows `crossData`. An entry with no icon, downloaded or shipped, hides itself.
  void SetUp();
  void SetUpGameName(const std::string& text);
  void SetUpFileName(const std::string& name);
  void ClickButton() { crossData.OpenLink(); }

  CrossPromoItem::CrossData crossData;

 private:
  Ref<Text> gameName;
  Ref<Image> icon;
  Ref<Button> button;
};

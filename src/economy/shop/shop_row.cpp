/*
 * Shows a row's arrows only when it has more cards than fit, and wires them to the scroll steps.
 * Tab rows also lead to the other shop tabs through OpenShopTab.
 */
#include "economy/shop/shop_row.h"

#include "economy/shop/shop_dialog_main.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"

REGISTER_CLASS(ShopRow, GlidingScroll);
REGISTER_CLASS(ScrollControllShop, ShopRow);
REGISTER_CLASS(ShopTabRow, ShopRow);
REGISTER_CLASS(ShopDialogCoins, ShopTabRow);
REGISTER_CLASS(ShopDialogHints, ShopTabRow);
REGISTER_CLASS(ShopDialogSkips, ShopTabRow);

namespace {

constexpr int kCardsThatFit = 5;

}  // namespace

void ShopRow::Describe(ClassInfo<ShopRow>& info) {
  info.Field("leftArrow", &ShopRow::leftArrow)
      .Field("rightArrow", &ShopRow::rightArrow)
      .Field("tempField", &ShopRow::tempField);
}

void ShopRow::OnEnable() {
  GlidingScroll::OnEnable();
  // Six children scroll and show the arrows; five do not, and tempField, if set, appears instead.
  const bool scrolls = Get<ScrollView>()->content->object->ChildCount() > kCardsThatFit;
  leftArrow->SetActive(scrolls);
  rightArrow->SetActive(scrolls);
  if (tempField) tempField->SetActive(!scrolls);
  leftArrow->Get<Button>()->onClick.Add(this, &ShopRow::Decrement);
  rightArrow->Get<Button>()->onClick.Add(this, &ShopRow::Increment);
}

void ShopRow::OnDisable() {
  // Pairs with the Adds in OnEnable, so the handlers last only while the row is enabled.
  for (const Ref<SceneObject> arrow : {leftArrow, rightArrow}) arrow->Get<Button>()->onClick.Remove(this);
}

void ShopTabRow::Describe(ClassInfo<ShopTabRow>& info) {
  info.Operation("CalculateStepFroScroll", &ShopTabRow::CalculateStepFroScroll)
      .Operation("CoinsButton", &ShopTabRow::CoinsButton)
      .Operation("HintsButton", &ShopTabRow::HintsButton)
      .Operation("SkipsButton", &ShopTabRow::SkipsButton);
}

// A tap on the row's own tab is dropped, so its dialog is not raised a second time.
void ShopTabRow::GoToTab(int tab) const {
  if (tab != ownTab) OpenShopTab(tab);
}

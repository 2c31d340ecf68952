/*
 * Reorders a shop row's children so that the listed ids come first. ShopItemsSort works from a
 * static list per subclass, which can be written out and replaced as JSON; SortChildShopItems
 * takes its list from an asset and then hides the disabled cards. Both go through BringToFront,
 * which matches cards by their item's remoteConfigId.
 */
#include "economy/shop/card_order.h"

#include "economy/shop/shop_card.h"
#include "economy/shop/shop_item_sort.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/text/unicode.h"
#include "engine/widgets/widgets.h"

REGISTER_CLASS(ShopItemsSort, Component);
REGISTER_CLASS(CoinsShopItemsSort, ShopItemsSort);
REGISTER_CLASS(HintsShopItemsSort, ShopItemsSort);
REGISTER_CLASS(SortChildShopItems, Component);

namespace {

struct OrderRecord {
  static void Describe(ClassInfo<OrderRecord>& info) { info.Field("Order", &OrderRecord::Order); }

  std::vector<std::string> Order;
};

Ref<PurchasableItem> ItemOf(Ref<SceneObject> child) {
  const Ref<ShopCard> card = child->Get<ShopCard>();
  return card ? card->purchasableItem : nullptr;
}

// Walks the list backwards and puts each match at `front`, so the first id ends up foremost. With
// front 0, a row C, B, A and the list A, B, moving B gives B, C, A and moving A gives A, B, C.
void BringToFront(const SceneObject& row, const std::vector<std::string>& order, int front, Hidden hidden) {
  for (auto id = order.rbegin(); id != order.rend(); ++id) {
    for (const Ref<SceneObject> child : row.Children()) {
      if (child->SiblingIndex() < front || (hidden == Hidden::Skip && !child->IsActiveSelf())) continue;
      const Ref<PurchasableItem> item = ItemOf(child);
      if (item && EqualIgnoringCase(item->remoteConfigId, *id)) child->SetSiblingIndex(front);
    }
  }
}

}  // namespace

void ShopItemsSort::Describe(ClassInfo<ShopItemsSort>& info) {
  info.Operation("SetChildIndex", &ShopItemsSort::SetChildIndex)
      .Operation("SetOrderJson", &ShopItemsSort::SetOrderJson);
}

void ShopItemsSort::SetChildIndex() { BringToFront(*object, order, 0, hidden); }

std::string ShopItemsSort::GetCurrentOrderJson() const { return WriteJson(OrderRecord{order}); }

// Text that cannot be read leaves the old order in force. `order` refers to the subclass's static
// list, so a new one holds for all components of that subclass.
void ShopItemsSort::SetOrderJson(const std::string& text) {
  if (OrderRecord record; ReadJson(record, text)) order = std::move(record.Order);
}

std::string CoinsShopItemsSort::GetCurrentOrderJson() const {
  std::string json = ShopItemsSort::GetCurrentOrderJson();
  Log::Info("COINS SHOP ITEMS SORT CURRENT JSON : {}", json);
  return json;
}

// This sort skips hidden cards, and video cards hide themselves in their own OnEnable, so it waits
// for those to have run.
Routine HintsShopItemsSort::SortInNextFrame() {
  co_await NextFrame();
  SetChildIndex();
}

void SortChildShopItems::Describe(ClassInfo<SortChildShopItems>& info) {
  info.Field("shopItemSort", &SortChildShopItems::shopItemSort)
      .Field("startChild", &SortChildShopItems::startChild)
      .Field("childType", &SortChildShopItems::childType);
}

void SortChildShopItems::Validate() {
  if (childType > PurchasableItem::ItemType::Skips) throw ContentError("childType must be Coins, Hints or Skips");
}

Routine SortChildShopItems::Sort() {
  // By the next frame the cards that have no video have hidden themselves.
  co_await NextFrame();
  // Taken before the move, so names[i] belongs to place i and not to the card that stood there.
  std::vector<std::string> names;
  for (const Ref<SceneObject> child : object->Children()) names.push_back(child->name);
  BringToFront(*object, shopItemSort->Order, startChild, Hidden::Skip);
  HideDisabledAtEnd();

  // The row's animation finds cards by name, so the names stay with the places.
  for (int i = 0; i < object->ChildCount(); ++i) object->Child(i)->name = names[i];
  Widgets::LayOut();
  if (const Ref<Animator> animator = Get<Animator>()) {
    animator->Rebind();
    co_await NextFrame();
    animator->SetEnabled(true);
  }
}

// Goes from the last child down, so a card sent to the end does not shift those still to be
// checked. A child with no item is hidden like a disabled one.
void SortChildShopItems::HideDisabledAtEnd() const {
  for (int i = object->ChildCount() - 1; i >= startChild; --i) {
    const Ref<SceneObject> child = object->Child(i);
    if (const Ref<PurchasableItem> item = ItemOf(child); item && item->IsEnabled()) continue;
    child->SetSiblingIndex(object->ChildCount());
    child->SetActive(false);
  }
}

/*
 * Counts down the pieces an item still lacks and makes its slot usable once none is missing.
 * AddAmount is the way in: a piece shows itself and passes the call to its parent slot, which
 * appears on the first call, plays an animation and lowers completeIndex through SetCompleteIndex.
 * Reaching zero there marks the slot complete and leads to Craft. CheckParent has to run before
 * that, because assetParent decides which of the two roles a slot plays.
 */
#include "scene/inventory/inventory_object_collection.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/hints/hint_hand_controller.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object.h"

namespace {

constexpr float kCounterDelay = 0.2f;

}  // namespace

REGISTER_CLASS(InventoryObjectCollection, Component);

void InventoryObjectCollection::Describe(ClassInfo<InventoryObjectCollection>& info) {
  using Self = InventoryObjectCollection;
  info.Field("interactableName", &Self::interactableName)
      .Field("completeIndex", &Self::completeIndex)
      .Field("hasCounter", &Self::hasCounter)
      .Field("customCraft", &Self::customCraft)
      .Field("infoAsset", &Self::infoAsset)
      .Field("amountText", &Self::amountText)
      .Field("mainCraftingObjectIndicator", &Self::mainCraftingObjectIndicator);
  info.Operation("RemoveFromAssetbar", &Self::RemoveFromAssetbar)
      .Operation("SetCompleteIndex", &Self::SetCompleteIndex);
}

void InventoryObjectCollection::Validate() {
  if (interactableName.empty()) interactableName = object->name;
  // SetText uses amountText without a check and is scheduled for slots with hasCounter, so the
  // text has to be there from the start.
  if (hasCounter && !amountText) throw ContentError("a slot with \"hasCounter\" needs an \"amountText\"");
}

void InventoryObjectCollection::OnEnable() {
  // Adding nothing still matters: a slot whose completeIndex is already 0 becomes complete here,
  // without crafting.
  SetCompleteIndex(0);
  if (HintHandController::instance) HintHandController::instance->AddInventoryCollection(this);
}

void InventoryObjectCollection::OnStart() {
  const Ref<HintHandController> hand = HintHandController::instance;
  // OnEnable could not register the slot if the hint hand did not exist yet. The count keeps a
  // slot that did register from being entered twice.
  if (hand && std::ranges::count(hand->inventoryCollections, Ref(this)) == 0) hand->AddInventoryCollection(this);
}

void InventoryObjectCollection::OnDisable() {
  if (HintHandController::instance) HintHandController::instance->RemoveInventoryCollection(this);
}

void InventoryObjectCollection::CheckParent() {
  assetParent = object->Parent()->Get<InventoryObjectCollection>();
  if (!assetParent) return;
  // SetAssetComplete leaves these flags alone for a piece, so completing it does not switch them
  // on again.
  if (const auto selectable = Get<SelectableInventoryObject>()) selectable->isAcitve = false;
  if (const auto draggable = Get<DraggableInventoryObject>()) draggable->isAcitve = false;
}

void InventoryObjectCollection::AddAmount(int index, bool isParent) {
  if (assetParent) {
    object->SetActive(true);
    // A piece counts as one towards its parent, whatever `index` it was given.
    assetParent->AddAmount(1, true);
    return RefreshParentCounter();
  }
  if (const auto selectable = Get<SelectableInventoryObject>(); selectable && isParent) selectable->ShowNameOnCollect();
  // Read before Appear, which sets the flag and would make the first arrival look like a later
  // one.
  const bool isNew = !appeared;
  if (isNew) Appear();
  if (const auto animator = Get<Animator>()) animator->Play(isNew ? "AssetAppear" : "AddAmount");
  SetCompleteIndex(-index);
}

void InventoryObjectCollection::Appear() {
  object->SetActive(true);
  appeared = true;
  // Taken before AddAmount subtracts, so it holds the full number. With 3 missing, a first
  // AddAmount of 1 leaves maxAmount 3 and completeIndex 2, and the counter reads 1/3.
  maxAmount = completeIndex;
  // The animation brings the pictures in.
  if (Get<Animator>() && object->ChildCount() > 0) {
    for (const auto image : object->Child(0)->GetAllBelow<Image>()) image->SetAlpha(0);
  }
  ShowIndicator();
}

void InventoryObjectCollection::ShowIndicator() {
  if (!mainCraftingObjectIndicator) return;
  const bool toBeCrafted = completeIndex > 0 && ZoomZoneController::instance->CheckIfCraftingAsset(interactableName);
  mainCraftingObjectIndicator->SetActive(toBeCrafted || infoAsset);
  const AssetBar& bar = *AssetBar::instance;
  mainCraftingObjectIndicator->Get<Image>()->color = infoAsset ? bar.infoColor : bar.craftingColor;
}

void InventoryObjectCollection::SetCompleteIndex(int amount) {
  // Returning here keeps Craft to the call that crosses zero. From 1, an amount of -1 crafts;
  // repeating it just marks the slot complete again.
  if (completeIndex <= 0) return SetAssetComplete();
  completeIndex += amount;
  if (completeIndex <= 0) {
    SetAssetComplete();
    Craft();
  }
  if (assetParent && !ZoomZoneController::instance->GetZoomZone(interactableName)) RefreshParentCounter();
}

void InventoryObjectCollection::SetAssetComplete() {
  complete = true;
  if (assetParent) return;
  for (const auto handler : object->GetAll<InventoryObject>()) handler->isAcitve = true;
}

void InventoryObjectCollection::Craft() {
  ZoomZoneController& zones = *ZoomZoneController::instance;
  // An item whose zone is closed and that has no customCraft becomes complete without crafting.
  if (zones.isCraftingZoneOpened() && zones.GetOpenedZoomZoneId() == interactableName) {
    InteractableObjectEvents::instance->assetCrafted.Raise(this);
  } else if (customCraft) {
    // The item's own zone says what it becomes, even though it stays closed.
    const Ref<ZoomZoneClickObject> zone = zones.GetZoomZoneFromInteractableName(interactableName);
    if (!zone) return Log::Error("no zoom zone says what {} crafts into", interactableName);
    zones.ForceCraft(zone->craftsInto, this);
  }
}

void InventoryObjectCollection::RefreshParentCounter() {
  // The text is worked out when the delay ends, so it shows the counts of that moment.
  if (assetParent->hasCounter) assetParent->CallAfter("SetText", kCounterDelay, &InventoryObjectCollection::SetText);
}

void InventoryObjectCollection::SetText() {
  // Before the slot appears maxAmount is still 1, so an item missing 3 hides its counter instead
  // of showing -2/1.
  const bool counts = maxAmount >= completeIndex;
  if (counts) amountText->SetText(fmt::format("{}/{}", maxAmount - completeIndex, maxAmount));
  amountText->object->SetActive(counts);
}

void InventoryObjectCollection::RemoveFromAssetbar() {
  AssetBar::instance->Deselect(true, true);
  AssetBar::instance->RemoveAsset(object);
}

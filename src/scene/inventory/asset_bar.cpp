/*
 * Keeps the inventory column: which slots show, in what order, which one is selected and how far
 * the column is scrolled. Slots are hidden and shown rather than created, and items are matched to
 * them by interactable name. Events from the hub drive selection and drops, and `Deselect` also
 * ends the hold that a drag puts on scrolling. Changes to the shown slots are followed by
 * `FixDividers`, which lays the dividers afresh and decides whether the column may scroll. Shown
 * children must come first in the column, because new slots are placed by counting them.
 */
#include "scene/inventory/asset_bar.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/group.h"
#include "engine/widgets/widgets.h"
#include "level/single_level.h"
#include "level/zones/zoom_zone_controller.h"
#include "scene/dragging/droppable_object.h"
#include "scene/interactables/collectable_object.h"
#include "scene/interactables/interactable_collection.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/tasks/single_level_controller.h"
#include "ui/effects/image_fade.h"

namespace {

constexpr std::string_view kDividerName = "divider_c_";
constexpr float kShowSeconds = 0.4f;
/// Long enough for the column to have made room for a new slot.
constexpr float kLayoutWait = 0.02f;
/// The share of the whole way that scrolling into view covers in a frame.
constexpr float kScrollStep = 0.05f;

/// Keeps its size, whatever an animation has done to the old or the new parent.
void Reparent(SceneObject& child, Ref<SceneObject> parent, Vec3 position) {
  // `Keep::Local` carries the local values over, which moves the child in the world, so its world
  // position is set afterwards. Callers may pass the child's own position: it is read before the
  // parent changes.
  child.SetParent(parent, Keep::Local);
  child.SetPosition(position);
}

}  // namespace

REGISTER_CLASS(AssetBar, Component);

void AssetBar::Describe(ClassInfo<AssetBar>& info) {
  info.Field("assetDivider", &AssetBar::assetDivider)
      .Field("ContentObj", &AssetBar::ContentObj)
      .Field("select", &AssetBar::select)
      .Field("fadePanel", &AssetBar::fadePanel)
      .Field("closeZoomZone", &AssetBar::closeZoomZone)
      .Field("numberOfAssetsSeen", &AssetBar::numberOfAssetsSeen)
      .Field("scrollRect", &AssetBar::scrollRect)
      .Field("topPosition", &AssetBar::topPosition)
      .Field("bottomPosition", &AssetBar::bottomPosition)
      .Field("craftingColor", &AssetBar::craftingColor)
      .Field("infoColor", &AssetBar::infoColor)
      .Field("assetbarSpeed", &AssetBar::assetbarSpeed)
      .Field("selected", &AssetBar::selected);
  info.Operation("ArrowUp", &AssetBar::ArrowUp)
      .Operation("ArrowDown", &AssetBar::ArrowDown)
      .Operation("ShowAssetBar", &AssetBar::ShowAssetBar)
      .Operation("HideAssetBar", &AssetBar::HideAssetBar)
      .Operation("Deselect", &AssetBar::Deselect)
      .Operation("RemoveDividers", &AssetBar::RemoveDividers);
}

void AssetBar::OnStart() {
  using Item = Ref<InventoryObjectCollection>;
  InteractableObjectEvents& hub = *InteractableObjectEvents::instance;
  // A tap on the selected slot deselects it, while a drag that starts on it leaves it selected.
  hub.inventorySelect.Add(this, [this](Item slot) { Select(slot->object, true); });
  hub.inventoryDragStarted.Add(this, [this](Item slot) { Select(slot->object, false); });
  hub.dropIsGood.Add(this, &AssetBar::DroppedOn);
  GetAssetsInAssetbarOnStart();
}

void AssetBar::Setup() {
  // 1 is the top end of the column, the way `ArrowUp` goes.
  scrollRect->SetVerticalPosition(1);
  GetAssetsInAssetbarOnStart();
}

void AssetBar::GetAssetsInAssetbarOnStart() {
  // Hidden slots are included, since the slots of items not yet found are hidden. A slot added to
  // the bar later is unknown to the lookups until this runs again.
  listOfAssets = object->GetAllBelow<InventoryObjectCollection>(Hidden::Include);
  for (const auto slot : listOfAssets) slot->CheckParent();
  FixDividers();
}

void AssetBar::ShowAssetBar() { Run(AnimateAssetBar(true)); }

void AssetBar::HideAssetBar() { Run(AnimateAssetBar(false)); }

Routine AssetBar::AnimateAssetBar(bool show) {
  // Presses are switched before the fade starts, so a bar that is fading out takes none.
  const auto group = Get<Group>();
  // Hidden, it lies over the book and the dialogs as a clear strip, and must not take their presses.
  group->interactable = group->hittable = show;
  co_await Over(kShowSeconds, [&](float t) { group->alpha = show ? t : 1 - t; });
}

void AssetBar::FadeBlackPanel(bool fade) {
  closeZoomZone->SetActive(fade);
  fade ? fadePanel->FadeIn() : fadePanel->FadeOut();
}

void AssetBar::FitCloseButton(float scale) {
  // Stored once, before the button is first moved, so that repeated calls do not add up. With a
  // home of (4, 3), a scale of 0.75 gives (3, 2.25) however often it is called, and a scale of 1
  // brings the button home.
  if (!closeHome) closeHome = closeZoomZone->LocalPosition();
  closeZoomZone->SetLocalPosition(WithZ(Vec2(*closeHome) * scale, closeHome->z));
}

void AssetBar::MoveToAssetbar(Ref<SceneObject> obj) { obj->Get<CollectableObject>()->MoveToAssetbar(); }

void AssetBar::ActivateAssetInAssetBar(Ref<SceneObject> obj, bool craftingObj) {
  Log::Debug("Test 4");
  // The item must have a slot: the result is used without a test.
  const Ref<SceneObject> slot = SlotFor(obj)->object;
  craftingObj ? slot->SetActive(true) : ActivateAssetAsLast(slot);
  Log::Debug("Test 3");
  // The slot has been shown only now and its place is not settled, so scrolling to it waits for
  // the layout.
  Run(waitForAssetToActivate(slot));
  // It stays empty until the item lands.
  if (const auto animator = slot->Get<Animator>()) animator->Play("AssetRemove");
}

// Counts the shown children, dividers included, and puts the slot right after them. With three
// slots and two dividers shown, a hidden slot goes to index 5. If the slot is itself one of the
// shown, it is in the count, and the index is 4.
void AssetBar::ActivateAssetAsLast(Ref<SceneObject> obj) {
  const Ref<SceneObject> slot = SlotFor(obj)->object;
  slot->SetSiblingIndex(getLastPositionInAssetbar() - (slot->IsActiveSelf() ? 1 : 0));
  slot->SetActive(true);
}

void AssetBar::AddAsset(Ref<SceneObject> obj) {
  if (const auto slot = SlotFor(obj)) {
    // An item that has a zone is completed in there, not by being picked up.
    const auto& zoneNames = SingleLevelController::instance->level->zoomZoneNames;
    slot->AddAmount(std::ranges::count(zoneNames, slot->interactableName) > 0 ? 0 : 1, false);
  }
  // Runs even if no slot was found. `ActivateAssetAsLast` lays no divider, so a slot that it has
  // shown gets one here.
  FixDividers();
}

bool AssetBar::HoldsPlaceFor(Ref<SceneObject> obj) const {
  const auto slot = SlotFor(obj);
  // A piece is judged by its parent's slot, so its own slot may be hidden while the answer is
  // true.
  const auto shown = slot && slot->hasParent() ? slot->GetParent() : slot;
  return shown && shown->object->IsActiveSelf();
}

void AssetBar::RemoveAsset(Ref<SceneObject> obj) {
  SingleLevelController::instance->ForceDisableItemName();
  if (const auto slot = SlotFor(obj)) {
    slot->object->SetActive(false);
    // Moved behind the others, because `ActivateAssetAsLast` relies on the shown children standing
    // first.
    slot->object->SetSiblingIndex(slot->object->Parent()->ChildCount());
  }
  FixDividers();
}

// Starts from nothing each time, so it may be called after any change. With slots A, B and C shown
// it lays two dividers, one before B and one before C.
void AssetBar::FixDividers() {
  RemoveDividers();
  bool isFirst = true;
  for (const auto child : ContentObj->Children()) {
    if (!assetDivider || !child->IsActiveSelf() || !child->Get<InventoryObjectCollection>()) continue;
    // The first shown slot has nothing above it to be divided from.
    if (std::exchange(isFirst, false)) continue;
    const auto divider = assetDivider.Instantiate(ContentObj);
    divider->name = kDividerName;
    // Takes the slot's own index, which pushes the slot down by one and leaves the divider just
    // above it.
    divider->SetSiblingIndex(child->SiblingIndex());
  }
  scrollRect->vertical = Overflows();
}

void AssetBar::RemoveDividers() {
  for (const auto child : ContentObj->Children()) {
    // Destroyed at once and not at the end of the frame, since sibling indexes and the count of
    // shown children are read soon after and must not include old dividers. They are known by name
    // alone, so no other child of the column may carry it.
    if (child->name == kDividerName) child->DestroyNow();
  }
}

void AssetBar::Select(Ref<SceneObject> obj, bool deselectIfSelected) {
  // An item with a `completeIndex` above 0 cannot be selected. A click on its slot is dealt with
  // by `SelectableInventoryObject`, which turns to its zone instead.
  if (obj->Get<InventoryObjectCollection>()->completeIndex > 0) return;
  if (selected != obj) {
    selected = obj;
    Reparent(*select->object, obj, obj->Position());
    select->FadeIn();
  } else if (deselectIfSelected) {
    Deselect(true, false);
  }
}

void AssetBar::Deselect(bool fadeIn, bool isAutoCall) {
  if (isAutoCall) SingleLevelController::instance->AutoDeselectInvoked();
  Log::Info("AssetBar: Deselect");
  // Out of the slot first: under a hidden one it could not fade.
  Reparent(*select->object, ContentObj->Parent(), select->object->Position());
  // A fade still running would go on setting the alpha, so it is stopped before the highlight is
  // cleared.
  if (!fadeIn) {
    select->StopFadeCorotuine();
    select->SetImageAlpha(0);
  } else if (selected) {
    select->FadeOut();
  }
  // Cleared after the test above, which needs to know whether a highlight was showing.
  selected = nullptr;
  InventoryObjectReleased();
}

void AssetBar::InventoryObjectPulled() { scrollRect->vertical = false; }

void AssetBar::InventoryObjectReleased() {
  scrollRect->vertical = Overflows();
  // When everything fits, scrolling is off and the player could not bring the column back, so it
  // is put at the top.
  if (!Overflows()) scrollRect->SetVerticalPosition(1);
  Widgets::LayOut();
}

// Amounts decide what is left in the bar: 2 goes to 1 and the slot stays, 1 goes to 0 and the slot
// is removed, and a negative amount is never used up. While the current condition is non-flow
// nothing is taken off.
void AssetBar::DroppedOn(Ref<InteractableObject> dropped, Ref<InteractableObject> /*target*/) {
  const auto item = dropped->Get<DroppableObject>();
  if (!item) return;
  const bool usesItUp = !SingleLevelController::isCurrentConditionNonFlow;
  // A zone that belongs to an item carries that item's name, so its id finds the slot being
  // crafted. This comes before the amounts are looked at, so items that are not used up count as
  // well.
  if (const auto beingCrafted = GetAssetInAssetbar(ZoomZoneController::instance->GetOpenedZoomZoneId())) {
    beingCrafted->SetCompleteIndex(-1);
  }
  if (item->amount < 0) return;
  if (usesItUp) --item->amount;
  if (item->amount > 0) return;
  RemoveAsset(dropped->object);
  // The highlight is cut without a fade, as its slot has just been hidden. The task engine is
  // told, since the player did not deselect the item.
  Deselect(false, true);
}

// Lets callers pass either a slot's object or the scene object. One that is not a slot must have
// an `InteractableCollection`, whose name is looked up.
Ref<InventoryObjectCollection> AssetBar::SlotFor(Ref<SceneObject> obj) const {
  const auto own = obj->Get<InventoryObjectCollection>();
  return own ? own : GetAssetInAssetbar(obj);
}

Ref<InventoryObjectCollection> AssetBar::GetAssetInAssetbar(const std::string& name) const {
  for (const auto slot : listOfAssets) {
    // Slots destroyed since the list was made are skipped. If two share a name, the first in
    // hierarchy order wins.
    if (slot && slot->interactableName == name) return slot;
  }
  return {};
}

Ref<InventoryObjectCollection> AssetBar::GetAssetInAssetbar(Ref<SceneObject> obj) const {
  return GetAssetInAssetbar(obj->Get<InteractableCollection>()->interactableName);
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(const std::string& name) const {
  const SceneObject& level = *InteractionController::instance->object;
  // Walks the whole level on each call, hidden objects included, so it is better not called every
  // frame.
  for (const auto collection : level.GetAllBelow<InteractableCollection>(Hidden::Include)) {
    if (collection->interactableName == name) return collection;
  }
  return {};
}

Ref<InteractableCollection> AssetBar::GetAssetInInteractables(Ref<SceneObject> obj) const {
  return GetAssetInInteractables(obj->Get<InventoryObjectCollection>()->interactableName);
}

Ref<InteractableObject> AssetBar::SelectedInteractable() const {
  const auto item = selected ? GetAssetInInteractables(selected) : nullptr;
  return item ? item->Get<InteractableObject>() : nullptr;
}

// Asks for an item that has a slot: unlike `HoldsPlaceFor`, it does not test for a missing one.
Vec3 AssetBar::GetPos(Ref<SceneObject> obj) const {
  const auto slot = SlotFor(obj);
  return (slot->hasParent() ? slot->GetParent() : slot)->object->Position();
}

Vec3 AssetBar::returnPos(Ref<SceneObject> assetbarObj, bool isHint) {
  // Read before scrolling starts, because the slot's position changes from then on.
  const int side = isHint ? SideOfView(*assetbarObj) : 0;
  if (side == 0) return assetbarObj->Position();
  MoveScrollBarToAsset(assetbarObj);
  return (side > 0 ? topPosition : bottomPosition)->Position();
}

int AssetBar::GetAssetbarPositionID(Ref<SceneObject> obj) const {
  const auto slot = obj->Get<InventoryObjectCollection>();
  // Counts every child above the slot, dividers too: with A, a divider and B, the answer for B is
  // 2. 0 stands both for the first child and for an object that is no known slot.
  return slot && std::ranges::count(listOfAssets, slot) > 0 ? obj->SiblingIndex() : 0;
}

int AssetBar::getNumberOfActiveAssets() const {
  // Pieces are left out, as they lie in their parent's slot and take no room of their own.
  // Dividers are not in the list at all, unlike in `getLastPositionInAssetbar`.
  const auto shows = [](auto slot) { return slot && slot->object->IsActiveSelf() && !slot->hasParent(); };
  return static_cast<int>(std::ranges::count_if(listOfAssets, shows));
}

int AssetBar::getLastPositionInAssetbar() const {
  const auto shows = [](Ref<SceneObject> child) { return child->IsActiveSelf(); };
  return static_cast<int>(std::ranges::count_if(ContentObj->Children(), shows));
}

int AssetBar::SideOfView(const SceneObject& slot) const {
  const float y = slot.Position().y;
  // A slot exactly on an edge counts as in view. With the top at 3 and the bottom at -3, 3.5 gives
  // 1, 3 gives 0 and -4 gives -1.
  if (y > topPosition->Position().y) return 1;
  return y < bottomPosition->Position().y ? -1 : 0;
}

Routine AssetBar::waitForAssetToActivate(Ref<SceneObject> slot) {
  co_await Seconds(kLayoutWait);
  // The slot may have been destroyed during the wait.
  if (slot) MoveScrollBarToAsset(slot);
}

void AssetBar::MoveScrollBarToAsset(Ref<SceneObject> assetObject) {
  Log::Debug("{} +++++ {}", assetObject->Position().y, bottomPosition->Position().y);
  const int side = SideOfView(*assetObject);
  if (side == 0) return;
  // Two scrolls at once could pull the column in opposite directions.
  scrollingIntoView.Stop();
  scrollingIntoView = Run(ScrollIntoView(assetObject, side));
}

Routine AssetBar::ScrollIntoView(Ref<SceneObject> slot, int side) {
  if (side < 0) Log::Info("MOVING UP");
  // Asks again each frame, as the slot moves with the column, and stops once it is in view or has
  // passed to the other side. A slot below takes the scroll from 0.5 to 0.45 in the first frame.
  while (slot && SideOfView(*slot) == side) {
    scrollRect->SetVerticalPosition(Clamp01(scrollRect->Position().y + kScrollStep * static_cast<float>(side)));
    co_await NextFrame();
  }
  Log::Info("DONE MOVING {}", side < 0 ? "UP" : "DOWN");
}

void AssetBar::ScrollBySlot(std::string_view arrow, float direction) {
  // Also keeps the division below sound: past this line at least one more slot is shown than is
  // seen at a time. With 5 shown and 3 seen the step is 1 / 2, so two presses of an arrow cover
  // the whole way.
  if (!Overflows()) return;
  const float step = 1 / static_cast<float>(getNumberOfActiveAssets() - numberOfAssetsSeen);
  Log::Info("{}: {}", arrow, step);
  Run(LerpScroll(Clamp01(scrollRect->Position().y + direction * step)));
}

Routine AssetBar::LerpScroll(float endValue) {
  const float start = scrollRect->Position().y;
  co_await Over(assetbarSpeed, [&](float t) { scrollRect->SetVerticalPosition(Lerp(start, endValue, t)); });
}

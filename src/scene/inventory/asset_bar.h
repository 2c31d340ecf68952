// AssetBar: the inventory bar, a scrolling column with a slot for each thing that the player carries.
#pragma once

#include <optional>

#include "engine/assets/template.h"
#include "engine/core/component.h"

class ImageFade;
class InteractableCollection;
class InteractableObject;
class InventoryObjectCollection;
class ScrollView;

/// Every slot of a level waits in it, hidden, from the start. Where an operation takes `obj`, that is a slot's object
/// or the scene object of the same interactable name.
class AssetBar : public Component {
 public:
  static void Describe(ClassInfo<AssetBar>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override;

  /// When a level has loaded.
  void Setup();
  void ShowAssetBar();
  void HideAssetBar();
  /// The dark panel and the close button behind an open zoom zone.
  void FadeBlackPanel(bool fade);

  // Slots.
  void MoveToAssetbar(Ref<SceneObject> obj);
  /// Shows the slot after the others, or with `craftingObj` where it stands.
  void ActivateAssetInAssetBar(Ref<SceneObject> obj, bool craftingObj);
  void ActivateAssetAsLast(Ref<SceneObject> obj);
  /// The item has arrived in its slot.
  void AddAsset(Ref<SceneObject> obj);
  /// Whether the bar still holds a place for the item: false once its slot has been taken out of the bar, as a
  /// reaction may do while the item is still on its way there. A piece's place is its parent's slot.
  bool HoldsPlaceFor(Ref<SceneObject> obj) const;
  void RemoveAsset(Ref<SceneObject> obj);
  void FixDividers();
  void RemoveDividers();

  // Selection.
  void Select(Ref<SceneObject> obj, bool deselectIfSelected);
  /// With `isAutoCall` the task engine is told; it knows already when the player did it.
  void Deselect(bool fadeIn, bool isAutoCall);
  /// Holds the bar still until the next `Deselect`.
  void InventoryObjectPulled();

  // Looking things up; each is empty for an unknown name.
  Ref<InventoryObjectCollection> GetAssetInAssetbar(const std::string& name) const;
  Ref<InventoryObjectCollection> GetAssetInAssetbar(Ref<SceneObject> obj) const;
  /// The scene object of an item.
  Ref<InteractableCollection> GetAssetInInteractables(const std::string& name) const;
  Ref<InteractableCollection> GetAssetInInteractables(Ref<SceneObject> obj) const;
  /// The interactable that stands for the selected item in the scene.
  Ref<InteractableObject> SelectedInteractable() const;
  /// Where the item lies in the bar: a piece lies in its parent's slot.
  Vec3 GetPos(Ref<SceneObject> obj) const;
  /// For a hint, a slot that is out of view is scrolled in, and the answer is the edge where it will appear.
  Vec3 returnPos(Ref<SceneObject> assetbarObj, bool isHint);
  int GetAssetbarPositionID(Ref<SceneObject> obj) const;
  int getNumberOfActiveAssets() const;
  int getLastPositionInAssetbar() const;

  // Scrolling.
  void MoveScrollBarToAsset(Ref<SceneObject> assetObject);
  void ArrowUp() { ScrollBySlot("ArrowUp", 1); }
  void ArrowDown() { ScrollBySlot("ArrowDown", -1); }

  static inline Instance<AssetBar> instance;

  /// The selected slot.
  Ref<SceneObject> selected;
  /// Holds the slots: the shown ones first, with dividers between them.
  Ref<SceneObject> ContentObj;
  /// Pieces too, in hierarchy order.
  std::vector<Ref<InventoryObjectCollection>> listOfAssets;
  Ref<SceneObject> closeZoomZone;
  /// Keeps the close button at the corner of a close-up that opens at `scale` times its size.
  void FitCloseButton(float scale);
  /// For the mark on an item that is still to be put together, and on one that is only to be read.
  Color craftingColor{0.95f, 0.62f, 0.2f, 1};
  Color infoColor{0.35f, 0.68f, 0.92f, 1};

 private:
  /// Where content puts the close button, for a close-up at its full size.
  std::optional<Vec3> closeHome;
  Ref<InventoryObjectCollection> SlotFor(Ref<SceneObject> obj) const;
  void GetAssetsInAssetbarOnStart();
  void DroppedOn(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void InventoryObjectReleased();
  bool Overflows() const { return getNumberOfActiveAssets() > numberOfAssetsSeen; }
  /// 1 above the part that shows, -1 below it, else 0.
  int SideOfView(const SceneObject& slot) const;
  Routine waitForAssetToActivate(Ref<SceneObject> slot);
  Routine ScrollIntoView(Ref<SceneObject> slot, int side);
  void ScrollBySlot(std::string_view arrow, float direction);
  Routine LerpScroll(float endValue);
  Routine AnimateAssetBar(bool show);

  Template assetDivider;
  /// The highlight on the selected slot.
  Ref<ImageFade> select;
  Ref<ImageFade> fadePanel;
  Ref<ScrollView> scrollRect;
  /// A slot's middle must lie between these two to count as in view.
  Ref<SceneObject> topPosition, bottomPosition;
  int numberOfAssetsSeen = 3;
  /// The seconds that an arrow's scroll takes.
  float assetbarSpeed = 0.4f;

  RoutineHandle scrollingIntoView;
};

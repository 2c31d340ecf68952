// InventoryObjectCollection: one item's slot in the inventory bar. Slots below it are the pieces it is made of.
#pragma once

#include "engine/core/component.h"

class Text;

class InventoryObjectCollection : public Component {
 public:
  static void Describe(ClassInfo<InventoryObjectCollection>& info);
  void Validate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  /// Finds out whether it is a piece, which can be neither selected nor dragged.
  void CheckParent();
  /// Something has landed here that fills `index` of the missing pieces.
  void AddAmount(int index, bool isParent);
  /// -1 for one more piece; 0 only brings the slot up to date.
  void SetCompleteIndex(int amount);
  void RemoveFromAssetbar();

  const std::string& GetInteractableName() const { return interactableName; }
  bool isComplete() const { return complete; }
  bool hasAppeared() const { return appeared; }
  bool hasParent() const { return static_cast<bool>(assetParent); }
  Ref<InventoryObjectCollection> GetParent() const { return assetParent; }

  /// The same as its scene object's. The slot's own name, unless content gives another.
  std::string interactableName;
  /// The pieces still missing.
  int completeIndex = 1;
  /// It crafts itself once complete, without its zone being open.
  bool customCraft = false;

 private:
  void Appear();
  void SetAssetComplete();
  void Craft();
  void RefreshParentCounter();
  void SetText();
  void ShowIndicator();

  bool hasCounter = false;
  /// It is there to be read, and is marked so.
  bool infoAsset = false;
  Ref<Text> amountText;
  Ref<SceneObject> mainCraftingObjectIndicator;

  Ref<InventoryObjectCollection> assetParent;
  bool complete = false, appeared = false;
  int maxAmount = 1;
};

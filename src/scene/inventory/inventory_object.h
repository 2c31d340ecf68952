// What a slot of the inventory bar does when it is tapped or pulled.
#pragma once

#include "engine/core/component.h"
#include "engine/widgets/controls/pointer_event.h"

class InventoryObjectCollection;

class InventoryObject : public Component, public PointerListener {
 public:
  static void Describe(ClassInfo<InventoryObject>& info);
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool isAcitve = true;

 protected:
  virtual void Click() {}
  virtual void Press() {}
  virtual void Release() {}
  Ref<InventoryObjectCollection> Slot() const;
};

/// Catches the pointer and does nothing more.
class ClickableInventoryObject : public InventoryObject {};

/// A tap selects a complete item, and opens the zone of one that is still to be put together or is to be looked at.
class SelectableInventoryObject : public InventoryObject {
 public:
  static void Describe(ClassInfo<SelectableInventoryObject>& info);
  void OnStart() override;

  void ShowNameOnCollect();
  void SetSelectActive(bool active) { isAcitve = active; }

  /// A drop by tap first brings the item's scene object to the tap.
  bool moveWhenClickDrop = false;

 private:
  void Click() override;
  void Select();
  /// Has the item's zone open after the open ones have closed; false when that is not wanted or none is open.
  bool OpenInPlaceOfOthers();

  bool closeOtherZoomZones = false;
};

/// A pull to the left takes a complete item out of the bar.
class DraggableInventoryObject : public InventoryObject {
 public:
  static void Describe(ClassInfo<DraggableInventoryObject>& info);
  void OnFrame() override;

  /// The scale of the item's scene object while it is dragged.
  float fromAssetBarScale = 1;

 private:
  /// In world units.
  static constexpr float dragThreshold = 1;

  void Press() override;
  void Release() override;

  /// It is pressed, and has not been pulled out yet.
  bool selected = false;
  Vec3 mouseStartPosition{0};
};

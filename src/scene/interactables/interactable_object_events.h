// InteractableObjectEvents: the hub through which touchable things tell the tasks, the bar and the zones what happened.
#pragma once

#include "engine/core/component.h"

class InteractableObject;
class InventoryObjectCollection;

class InteractableObjectEvents : public Component {
 public:
  using ObjectEvent = Event<Ref<InteractableObject>>;
  /// The acting object, and its target or the area it is in.
  using PairEvent = Event<Ref<InteractableObject>, Ref<InteractableObject>>;
  using ItemEvent = Event<Ref<InventoryObjectCollection>>;

  void OnCreate() override { instance = this; }

  static inline Instance<InteractableObjectEvents> instance;

  ObjectEvent interactableClicked;
  ObjectEvent interactableCollected;
  ObjectEvent interactableSelected;
  ObjectEvent interactableDeselected;
  PairEvent interactableDroppedOn;
  /// Follows `interactableDroppedOn`, inside that call, when a task wants the drop.
  PairEvent dropIsGood;
  PairEvent interactableStayingInTime;
  PairEvent interactableStayingOnMove;
  ObjectEvent completeMinigame;
  ObjectEvent completeKeypad;
  ObjectEvent zoomZoneOpened;
  ItemEvent inventorySelect;
  ItemEvent inventorySelectShowName;
  ItemEvent inventoryDragStarted;
  ItemEvent assetCrafted;
  ObjectEvent objectShaken;
  ObjectEvent skipMinigame;
};

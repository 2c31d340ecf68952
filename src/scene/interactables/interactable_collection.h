// InteractableCollection: gives a touchable object the name by which tasks, hints and the inventory know it.
#pragma once

#include "engine/core/component.h"

class InteractableObject;

class InteractableCollection : public Component {
 public:
  static void Describe(ClassInfo<InteractableCollection>& info);
  void Validate() override;
  void OnCreate() override { GetInteractables(); }
  void OnEnable() override { OfferToHintHand(); }
  void OnStart() override { OfferToHintHand(); }
  void OnDisable() override;

  /// Gathers `interactables` from its object.
  void GetInteractables();

  /// The object's own name, unless content gives another.
  std::string interactableName;
  std::vector<Ref<InteractableObject>> interactables;

 private:
  void OfferToHintHand();
};

/// Tells the hint hand to point beside the object's position.
class InteractablePivotOffset : public Component {
 public:
  static void Describe(ClassInfo<InteractablePivotOffset>& info);

  Vec2 pivotOffset{0};
};

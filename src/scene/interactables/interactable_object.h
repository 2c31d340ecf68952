// InteractableObject: the base of everything in a level that can be touched.
#pragma once

#include "engine/core/component.h"

class InteractableCollection;

/// It shares its object with an `InteractableCollection`, which names it. Positions are screen pixels.
class InteractableObject : public Component {
 public:
  static void Describe(ClassInfo<InteractableObject>& info);
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  virtual void MouseDown(Vec3 mousePosition);
  /// Scrolls the view while the pointer is near the screen's edge.
  virtual void MouseDrag(Vec3 mousePosition);
  virtual void MouseUp(Vec3 /*mousePosition*/, bool /*isClick*/) {}
  virtual void OnEnterTriggerInteractable(Ref<InteractableCollection> /*trigger*/) {}
  /// For these two, `trigger` is empty when the other interactable has no collection.
  virtual void OnStayTriggerInteractable(Ref<InteractableCollection> /*trigger*/) {}
  virtual void OnExitTriggerInteractable(Ref<InteractableCollection> /*trigger*/) {}

  const std::string& GetInteractableName() const;
  void SetActive(bool active) { isActive = active; }
  void ToggleActive() { isActive = !isActive; }

  /// Only then does it get presses, drags and releases.
  bool isActive = true;

 protected:
  /// Through the interaction camera.
  static Vec3 WorldPoint(Vec3 mousePosition);
};

/// Does nothing itself: a named target for other things.
class TargetSpotObject : public InteractableObject {};

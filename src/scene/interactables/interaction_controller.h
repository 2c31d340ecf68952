// InteractionController: stands above a level's content. It relays the shake gesture, and brings an inventory item back
// into the scene when the player pulls it out of the bar.
#pragma once

#include "engine/core/camera.h"

class InteractableCollection;
class InventoryObjectCollection;

class InteractionController : public Component {
 public:
  static void Describe(ClassInfo<InteractionController>& info);

  InteractionController() { instance = this; }
  void OnCreate() override { instance = this; }
  void OnStart() override { SetupInteractableCollections(); }

  /// When a level load begins.
  void Setup() { shakeObjects.clear(); }
  void SetupInteractableCollections();
  void RegisterForShake(Ref<InteractableCollection> collection);
  void CameraShaked();
  void StartDraggingFromInventory(Ref<InventoryObjectCollection> item);
  Ref<InteractableCollection> RaycastInteractable(Vec3 pos) const;

  static inline Instance<InteractionController> instance;

  Ref<Camera> interactionCamera;
  /// Does not move with the view.
  Ref<Camera> staticCamera;
  /// What was last pulled out of the bar.
  Ref<InteractableCollection> activeInteractableCollection;
  Ref<SceneObject> dragObject;

 private:
  std::vector<Ref<InteractableCollection>> shakeObjects;
};

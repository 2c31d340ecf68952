// SingleLevelController: the task engine. It offers what the player does to the level's conditions, and answers.
#pragma once

#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "scene/tasks/task_condition.h"

class InteractableObject;
class InventoryObjectCollection;
class SingleLevel;
class TaskCollection;

/// It must start before the `AssetBar`, which learns from it how a drop was taken.
class SingleLevelController : public Component {
 public:
  static void Describe(ClassInfo<SingleLevelController>& info);
  void OnCreate() override { instance = this; }
  void OnStart() override;

  /// Starts `level` afresh.
  void Setup();
  void ResetLevelStats();
  /// Completes the tasks and collections whose conditions are met, which fires their reactions.
  void RefreshTaskCollection();

  /// The first open condition that matches takes the event; failing that, a done one may be undone. False if none did.
  bool CheckAndExecuteCondition(ConditionEvent condition, const std::string& interactableName);
  bool CheckAndExecuteCondition(ConditionEvent condition, const std::string& interactableName,
                                const std::string& targetName);
  /// The same without the condition's reaction.
  bool CheckFakeCondition(ConditionEvent condition, const std::string& interactableName);

  // These only ask.
  bool CheckCondition(ConditionEvent condition, const std::string& interactableName);
  bool CheckCondition(ConditionEvent condition, const std::string& interactableName, const std::string& targetName);
  bool IsDropGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  bool IsCollectibleValid(Ref<InteractableObject> collectible);
  bool CollectibleClickPossible(Ref<InteractableObject> collectible) { return IsCollectibleValid(collectible); }

  void GeneratePuff(Vec3 position);
  /// Zooms back out, unless a zone is open.
  void ResetCameraPosition();
  /// The bar has dropped its selection by itself.
  void AutoDeselectInvoked();
  void ForceDisableItemName();

  static inline Instance<SingleLevelController> instance;
  static inline Static<Ref<SingleLevel>> staticLevel;
  /// The collectable being reported flies by itself, wanted or not.
  static inline Static<bool> autoCollect;
  /// The last event went to a condition outside the flow.
  static inline Static<bool> isCurrentConditionNonFlow;

  Ref<SingleLevel> level;
  Ref<InventoryObjectCollection> selectedInventoryItem;

 private:
  std::vector<Ref<TaskCollection>> Collections() const;
  bool Offer(const Interaction& interaction, Announce announce);
  bool Offer(ConditionEvent condition, Ref<InteractableObject> actor);
  void OfferItem(ConditionEvent condition, Ref<InventoryObjectCollection> item);

  void InteractableClicked(Ref<InteractableObject> clicked);
  void InteractableCollected(Ref<InteractableObject> collected);
  void InteractableDropped(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void DropIsGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target);
  void InteractableStaying(ConditionEvent condition, Ref<InteractableObject> staying, Ref<InteractableObject> area);
  void MinigameCompleted(Ref<InteractableObject> minigame);
  void MinigameSkipped(Ref<InteractableObject> minigame);
  void KeypadCompleted(Ref<InteractableObject> keypad);
  void ZoomZoneOpened(Ref<InteractableObject> spot);
  void ObjectShaken(Ref<InteractableObject> shaken);
  void InventorySelect(Ref<InventoryObjectCollection> item);
  void InventoryDragStarted(Ref<InventoryObjectCollection> item);
  void InventorySelectShowName(Ref<InventoryObjectCollection> item);
  void DisableItemName();

  Ref<SceneObject> itemNameObject;
  Vec3 disabledPositionOffset{100, 100, 0};
  Template puffEffect;
};

/*
 * Turns player actions in a level into progress on its task conditions. OnStart subscribes the
 * handlers to the events hub; a typical handler passes the event and the object's name to Offer,
 * which counts down or undoes the matching condition, then gives feedback and calls
 * RefreshTaskCollection so that tasks and collections catch up. Drops take two steps:
 * InteractableDropped asks IsDropGood, then raises dropIsGood, whose handler executes the
 * condition. The inventory handlers share selectedInventoryItem. Offer and the one-name
 * CheckCondition record in isCurrentConditionNonFlow whether their match lay outside the flow.
 */
#include "scene/tasks/single_level_controller.h"

#include "engine/assets/describe.h"
#include "level/cat/cat_controller.h"
#include "level/hints/hint_manager.h"
#include "level/single_level.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/dragging/draggable_on_drop_object.h"
#include "scene/dragging/droppable_object.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/interaction_controller.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/surroundings.h"
#include "scene/tasks/condition_scan.h"
#include "scene/tasks/task_collection.h"
#include "services/gameservices/game_services_controller.h"
#include "ui/localization/items_localization_controller.h"
#include "ui/sound/vibration_controller.h"

namespace {

constexpr float kItemNameSeconds = 3;

std::string NameOf(Ref<InteractableObject> interactable) { return interactable ? interactable->object->name : ""; }

// A missing component raises no objection, so an object with neither deselects; a single present
// flag that is false is enough to prevent it.
bool DeselectsOnDrop(const InteractableObject& dropped) {
  const auto fromBar = dropped.Get<DroppableObject>();
  const auto inScene = dropped.Get<DraggableOnDropObject>();
  return (!fromBar || fromBar->deselectAllOnDrop) && (!inScene || inScene->deselectAllOnDrop);
}

}  // namespace

REGISTER_CLASS(SingleLevelController, Component);

void SingleLevelController::Describe(ClassInfo<SingleLevelController>& info) {
  using Self = SingleLevelController;
  info.Field("level", &Self::level)
      .Field("itemNameObject", &Self::itemNameObject)
      .Field("disabledPositionOffset", &Self::disabledPositionOffset)
      .Field("puffEffect", &Self::puffEffect);
  info.Operation("RefreshTaskCollection", &Self::RefreshTaskCollection)
      .Operation("ResetCameraPosition", &Self::ResetCameraPosition);
}

// Needs the events hub to exist already. The handlers are subscribed even when no level is set;
// Collections is then empty, so offers find nothing.
void SingleLevelController::OnStart() {
  using Self = SingleLevelController;
  using Actor = Ref<InteractableObject>;
  InteractableObjectEvents& hub = *InteractableObjectEvents::instance;
  hub.interactableClicked.Add(this, &Self::InteractableClicked);
  hub.interactableCollected.Add(this, &Self::InteractableCollected);
  hub.interactableSelected.Add(this, [](Actor it) { Log::Info("Selected? + {}", it->GetInteractableName()); });
  hub.interactableDeselected.Add(this, [](Actor it) { Log::Info("Deselect? + {}", it->GetInteractableName()); });
  hub.interactableDroppedOn.Add(this, &Self::InteractableDropped);
  hub.dropIsGood.Add(this, &Self::DropIsGood);
  hub.interactableStayingInTime.Add(
      this, [this](Actor staying, Actor area) { InteractableStaying(ConditionEvent::StayInTime, staying, area); });
  hub.interactableStayingOnMove.Add(
      this, [this](Actor staying, Actor area) { InteractableStaying(ConditionEvent::StayOnMove, staying, area); });
  hub.completeMinigame.Add(this, &Self::MinigameCompleted);
  hub.skipMinigame.Add(this, &Self::MinigameSkipped);
  hub.completeKeypad.Add(this, &Self::KeypadCompleted);
  hub.zoomZoneOpened.Add(this, &Self::ZoomZoneOpened);
  hub.objectShaken.Add(this, &Self::ObjectShaken);
  hub.inventorySelect.Add(this, &Self::InventorySelect);
  hub.inventoryDragStarted.Add(this, &Self::InventoryDragStarted);
  hub.inventorySelectShowName.Add(this, &Self::InventorySelectShowName);
  if (level) Setup();
}

std::vector<Ref<TaskCollection>> SingleLevelController::Collections() const {
  return level ? level->taskCollection : std::vector<Ref<TaskCollection>>();
}

void SingleLevelController::Setup() {
  // The reset has to precede the refresh, which would otherwise judge the tasks by their state
  // from before it.
  ResetLevelStats();
  RefreshTaskCollection();
}

void SingleLevelController::ResetLevelStats() {
  for (const auto collection : Collections()) collection->Reset();
}

void SingleLevelController::RefreshTaskCollection() {
  Log::Info("RefreshTaskCollection");
  const auto collections = Collections();
  for (const auto collection : collections) {
    for (SingleTask& task : collection->tasks) task.CheckConditions();
    collection->CheckTasks();
  }
  // Again, for those that wait on a collection listed after them.
  for (const auto collection : collections) collection->CheckTasks();
  if (HintManager::instance && HintManager::instance->IsFinishLevelNext()) Log::Info("enable finish collider");
}

// An open condition wins over one to undo, whatever their order: if the first collection has a
// completed condition that can be undone and an active second one has an open condition for the
// same click, the open one is counted down and the other stays completed. Only when no open
// condition matches does the search for an undo run, and that covers inactive and finished
// collections too. True means either outcome.
bool SingleLevelController::Offer(const Interaction& interaction, Announce announce) {
  const auto collections = Collections();
  const ConditionMatch open = FindCondition(collections, interaction, ConditionScan::Open);
  const ConditionMatch match = open ? open : FindCondition(collections, interaction, ConditionScan::Undoable);
  if (open) {
    open.condition->CountDown(announce);
  } else if (match) {
    match.condition->Undo(announce);
    if (interaction.target) Log::Debug("CheckAndUndoneCondition 1");
  }
  // Written on a miss too, where the empty match resets it to false.
  isCurrentConditionNonFlow = match.isNonFlow;
  return static_cast<bool>(match);
}

bool SingleLevelController::Offer(ConditionEvent condition, Ref<InteractableObject> actor) {
  return CheckAndExecuteCondition(condition, actor->GetInteractableName());
}

bool SingleLevelController::CheckAndExecuteCondition(ConditionEvent condition, const std::string& interactableName) {
  Log::Info("CheckAndExecuteCondition: {}>>{}", EnumName(condition), interactableName);
  return Offer({condition, interactableName}, Announce::Yes);
}

bool SingleLevelController::CheckAndExecuteCondition(ConditionEvent condition, const std::string& interactableName,
                                                     const std::string& targetName) {
  return Offer({condition, interactableName, targetName}, Announce::Yes);
}

// Counts down or undoes conditions just as CheckAndExecuteCondition does; the difference is
// Announce::No. To ask without doing either, CheckCondition is the one to call.
bool SingleLevelController::CheckFakeCondition(ConditionEvent condition, const std::string& interactableName) {
  Log::Info("CheckFakeCondition: {}>>{}", EnumName(condition), interactableName);
  return Offer({condition, interactableName}, Announce::No);
}

// Only asks: nothing is counted down or undone, though isCurrentConditionNonFlow is overwritten.
// The search keeps to active, unfinished collections, so it can say no where Offer would still
// find something to undo.
bool SingleLevelController::CheckCondition(ConditionEvent condition, const std::string& interactableName) {
  const auto match = FindCondition(Collections(), {condition, interactableName}, ConditionScan::OpenOrUndoable);
  isCurrentConditionNonFlow = match.isNonFlow;
  return static_cast<bool>(match);
}

// Unlike the one-name form, this leaves isCurrentConditionNonFlow alone.
bool SingleLevelController::CheckCondition(ConditionEvent condition, const std::string& interactableName,
                                           const std::string& targetName) {
  const Interaction interaction{condition, interactableName, targetName};
  if (FindCondition(Collections(), interaction, ConditionScan::OpenOrUndoable)) return true;
  // Outside the collections being played, only a task's own step can be taken back by a drop.
  return static_cast<bool>(FindCondition(Collections(), interaction, ConditionScan::Undoable, true));
}

// Judges the drop without carrying it out. A missing object or target makes it a bad drop rather
// than an error.
bool SingleLevelController::IsDropGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target) {
  Log::Info("check IsDropGood: {} on {}", NameOf(dropped), NameOf(target));
  if (!dropped || !target) return false;
  if (CheckCondition(ConditionEvent::DroppedOn, dropped->GetInteractableName(), target->GetInteractableName())) {
    return true;
  }
  Log::Info("Drop is not good: {} on {}", NameOf(dropped), NameOf(target));
  return false;
}

bool SingleLevelController::IsCollectibleValid(Ref<InteractableObject> collectible) {
  return CheckCondition(ConditionEvent::Collected, collectible->GetInteractableName());
}

void SingleLevelController::GeneratePuff(Vec3 position) {
  if (puffEffect) puffEffect.InstantiateAt(position);
}

void SingleLevelController::ResetCameraPosition() {
  if (!IsAnyZoneOpen()) CameraMoveController::instance->ResetCameraPostionAndZoomWithEvent();
}

void SingleLevelController::InteractableClicked(Ref<InteractableObject> clicked) {
  if (Offer(ConditionEvent::Clicked, clicked)) {
    Log::Info("Click good");
    VibrationController::PopVibration();
    ResetCameraPosition();
  }
  RefreshTaskCollection();
}

void SingleLevelController::InteractableCollected(Ref<InteractableObject> collected) {
  // Read and cleared in one go, so the flag covers this one collection even when no condition
  // matches. When it was set, the item is not sent to the asset bar here, and a miss draws no
  // reaction from the cat.
  const bool fliesByItself = std::exchange(*autoCollect, false);
  Log::Info("{} collected!", NameOf(collected));
  if (Offer(ConditionEvent::Collected, collected)) {
    if (!fliesByItself) AssetBar::instance->MoveToAssetbar(collected->object);
    if (GameServicesController::instance) GameServicesController::instance->ItemCollected();
    TellCat(&CatController::Smile);
    ResetCameraPosition();
  } else if (!fliesByItself) {
    TellCat(&CatController::NegativeAction);
  }
  RefreshTaskCollection();
}

void SingleLevelController::InteractableDropped(Ref<InteractableObject> dropped, Ref<InteractableObject> target) {
  Log::Info("InteractableDropped {} on {}", NameOf(dropped), NameOf(target));
  if (!dropped) return RefreshTaskCollection();
  // Settled before the event below is raised, because that executes the condition, after which the
  // same question could get a different answer.
  const bool good = IsDropGood(dropped, target);
  // The object is put away after a bad drop as well as a good one; only a DraggableOnDropObject
  // with disableOnDrop off keeps it in the scene.
  if (const auto inScene = dropped->Get<DraggableOnDropObject>(); !inScene || inScene->disableOnDrop) {
    SceneObject& thing = *dropped->object;
    // With an offset of (0, -5, 0), an object at (2, 3, 0) is left at (2, -2, 0), unless
    // DontMoveDroppable pins it.
    if (!thing.Get<DontMoveDroppable>()) thing.SetPosition(thing.Position() + disabledPositionOffset);
    thing.SetActive(false);
  }
  if (good) {
    // DropIsGood listens to this and does the actual count-down or undo, so it has to come before
    // the refresh at the end.
    InteractableObjectEvents::instance->dropIsGood.Raise(dropped, target);
    ResetCameraPosition();
    TellCat(&CatController::Smile);
    VibrationController::PopVibration();
    if (DeselectsOnDrop(*dropped)) AssetBar::instance->Deselect(true, true);
  }
  RefreshTaskCollection();
}

// Both references must be set; for drops from InteractableDropped, IsDropGood has already made
// sure of that. The refresh is left to that method.
void SingleLevelController::DropIsGood(Ref<InteractableObject> dropped, Ref<InteractableObject> target) {
  CheckAndExecuteCondition(ConditionEvent::DroppedOn, dropped->GetInteractableName(), target->GetInteractableName());
}

void SingleLevelController::InteractableStaying(ConditionEvent condition, Ref<InteractableObject> staying,
                                                Ref<InteractableObject> area) {
  if (staying && area) CheckAndExecuteCondition(condition, staying->GetInteractableName(), area->GetInteractableName());
  RefreshTaskCollection();
}

void SingleLevelController::MinigameCompleted(Ref<InteractableObject> minigame) {
  if (Offer(ConditionEvent::CompleteMiniGame, minigame)) {
    Log::Info("Minigame condition completed");
    if (GameServicesController::instance) GameServicesController::instance->MiniGameCompleted();
    TellCat(&CatController::Applause);
    VibrationController::ClassicVibration();
  }
  RefreshTaskCollection();
}

// A skip is offered as MiniGameSkipped, not as CompleteMiniGame, and is not reported to the game
// services.
void SingleLevelController::MinigameSkipped(Ref<InteractableObject> minigame) {
  if (Offer(ConditionEvent::MiniGameSkipped, minigame)) {
    Log::Info("Minigame skip condition completed");
    TellCat(&CatController::FingerSnap);
  }
  RefreshTaskCollection();
}

void SingleLevelController::KeypadCompleted(Ref<InteractableObject> keypad) {
  if (Offer(ConditionEvent::CompleteKeypad, keypad)) {
    Log::Info("Keypad condition completed");
    TellCat(&CatController::Smile);
  }
  RefreshTaskCollection();
}

void SingleLevelController::ZoomZoneOpened(Ref<InteractableObject> spot) {
  Offer(ConditionEvent::OpenZoomZone, spot);
  RefreshTaskCollection();
}

void SingleLevelController::ObjectShaken(Ref<InteractableObject> shaken) {
  if (Offer(ConditionEvent::Shaken, shaken)) Log::Info("SCan shake object");
  RefreshTaskCollection();
}

void SingleLevelController::OfferItem(ConditionEvent condition, Ref<InventoryObjectCollection> item) {
  if (CheckAndExecuteCondition(condition, item->GetInteractableName())) {
    Log::Info("{} condition completed", EnumName(condition));
  }
}

// Works as a toggle. With A selected, choosing B offers Deselected and Clicked for A, then
// Selected and Clicked for B; choosing A again offers only Deselected and Clicked for A and leaves
// nothing selected.
void SingleLevelController::InventorySelect(Ref<InventoryObjectCollection> item) {
  Log::Info("InventorySelect? + {}", item->GetInteractableName());
  // Has to be read before AutoDeselectInvoked clears the selection; afterwards a second choice of
  // the same item would look like a first one.
  const bool wasSelected = selectedInventoryItem == item;
  AutoDeselectInvoked();
  if (!wasSelected) {
    selectedInventoryItem = item;
    OfferItem(ConditionEvent::Selected, item);
    OfferItem(ConditionEvent::Clicked, item);
  }
  RefreshTaskCollection();
}

void SingleLevelController::AutoDeselectInvoked() {
  // The selection is emptied before anything is offered, so a call that comes in during the offers
  // finds nothing selected and returns at once.
  const auto item = std::exchange(selectedInventoryItem, nullptr);
  if (!item) return;
  OfferItem(ConditionEvent::Deselected, item);
  OfferItem(ConditionEvent::Clicked, item);
}

void SingleLevelController::InventoryDragStarted(Ref<InventoryObjectCollection> item) {
  // Dragging the selected item keeps it selected; dragging another first deselects the current
  // one, and the dragged item is not selected here.
  if (selectedInventoryItem != item) AutoDeselectInvoked();
  InteractionController::instance->StartDraggingFromInventory(item);
}

void SingleLevelController::InventorySelectShowName(Ref<InventoryObjectCollection> item) {
  if (!Constants::enableItemsLocalization || !itemNameObject || item == selectedInventoryItem) return;
  // DisableItemName leaves the label inactive, so the search has to include hidden objects.
  const auto holder = itemNameObject->GetBelow<SingleAssetNameLocalizationHolder>(Hidden::Include);
  holder->SetItemNameText(ItemsLocalizationController::GetItemName(level->levelName, item->GetInteractableName()));
  itemNameObject->SetPosition(item->object->Position());
  itemNameObject->SetActive(true);
  // The old timer goes first, so each showing gets its full time: with names shown at 0 s and at 2
  // s, the label hides at 5 s, not at 3 s.
  CancelCall("DisableItemName");
  CallAfter("DisableItemName", kItemNameSeconds, &SingleLevelController::DisableItemName);
}

void SingleLevelController::ForceDisableItemName() {
  CancelCall("DisableItemName");
  DisableItemName();
}

void SingleLevelController::DisableItemName() {
  if (itemNameObject) itemNameObject->SetActive(false);
}

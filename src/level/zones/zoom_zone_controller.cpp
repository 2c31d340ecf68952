/*
 * Runs the zoom zones of a level as a stack, with the last opened zone on top. Add and Remove
 * change the stack and then bring collider tags, depth, blocker, camera and minigame into line
 * with it. Only the top zone is closed at a time, with a fade, and the end of that fade triggers
 * what follows: closing the next zone, opening a waiting one, or the next step of a guided walk.
 * The walk follows a tree of links built at the start of each level and points the player to one
 * zone after another until the destination is open.
 */
#include "level/zones/zoom_zone_controller.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "level/hints/hint_hand_controller.h"
#include "level/hints/hint_manager.h"
#include "level/level_manager.h"
#include "level/zones/material_markers.h"
#include "level/zones/zoom_zone_linking.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/camera/background.h"
#include "scene/camera/camera_move_controller.h"
#include "scene/constants.h"
#include "scene/input/input_manager.h"
#include "scene/interactables/interactable_object_events.h"
#include "scene/interactables/zoom_zone_click_object.h"
#include "scene/inventory/asset_bar.h"
#include "scene/inventory/inventory_object_collection.h"
#include "scene/tasks/task_condition.h"

REGISTER_CLASS(ZoomZoneController, Background);

namespace {

/// While a zone is open, drop targets heed only colliders with this tag.
constexpr const char* kTopZoneTag = "colliderTag";
// For the contents of zones that are closed or lie under the top one.
constexpr const char* kCoveredTag = "Untagged";
// The name under which the delayed unblocking is scheduled, so that it can be cancelled.
constexpr const char* kUnblockCall = "UnblockClosing";
/// Lets the zone's own animation, which takes as long as a fade, end first.
constexpr float kAfterFadeSeconds = 0.02f;

// A zone's first child carries its content, so the zone must have at least one child.
SceneObject& ContentOf(Ref<ZoomZoneClickObject> zone) { return *zone->object->Child(0); }

// Tree() includes the zone's own object, which keeps its tag.
void TagDescendants(Ref<ZoomZoneClickObject> zone, const char* tag) {
  for (const Ref<SceneObject> member : zone->object->Tree()) {
    if (member != zone->object) member->tag = tag;
  }
}

void SetCameraFree(bool free) {
  CameraMoveController::moveEnabled = free;
  CameraMoveController::zoomEnabled = free;
}

}  // namespace

void ZoomZoneController::Describe(ClassInfo<ZoomZoneController>& info) {
  info.Field("contentObj", &ZoomZoneController::contentObj)
      .Field("aquarium", &ZoomZoneController::aquarium)
      .Field("materials", &ZoomZoneController::materials)
      .Field("defaultMaterial", &ZoomZoneController::defaultMaterial)
      .Field("zoomZoneFrame", &ZoomZoneController::zoomZoneFrame)
      .Field("zoomZoneCurve", &ZoomZoneController::zoomZoneCurve)
      .Field("zoomZoneOpenCloseSpeed", &ZoomZoneController::zoomZoneOpenCloseSpeed)
      .Field("zoomZoneScaleMultiplier", &ZoomZoneController::zoomZoneScaleMultiplier)
      .Field("useCustomPositionForCloseButton", &ZoomZoneController::useCustomPositionForCloseButton)
      .Field("offset", &ZoomZoneController::offset);
  info.Operation("CloseButtonZoomZoneClicked", &ZoomZoneController::CloseButtonZoomZoneClicked)
      .Operation("CloseLastZoomZone", &ZoomZoneController::CloseLastZoomZone)
      .Operation("DisableCloseZoomZoneForDuration", &ZoomZoneController::DisableCloseZoomZoneForDuration)
      .Operation("BlockClosingZoomZone", &ZoomZoneController::BlockClosingZoomZone)
      .Operation("FindZoomZoneAndOpen", &ZoomZoneController::FindZoomZoneAndOpen)
      .Operation("CloseAllZoomZones", &ZoomZoneController::CloseAllZoomZones)
      .Operation("SetMoving", &ZoomZoneController::SetMoving)
      .Operation("StopFadeCoroutine", &ZoomZoneController::StopFadeCoroutine);
}

void ZoomZoneController::OnCreate() { instance = this; }

// The backdrop's own start, which measures its picture, is left out: this has none.
void ZoomZoneController::OnStart() {
  // Height over width: 1920 by 1080 gives 0.5625 and 1024 by 768 gives 0.75, so squarer screens
  // pass the limit.
  fourThree = Screen::Size().y / Screen::Size().x > Constants::aspectForIPads;
  // Must be fetched before BuildZoneTree, whose RefreshBlocker switches it off while nothing is
  // open.
  blocker = Get<Collider>();
  BuildZoneTree();
  InteractableObjectEvents::instance->assetCrafted.Add(this, &ZoomZoneController::AssetCrafted);
}

void ZoomZoneController::Setup() {
  // The aquarium stays from one level to the next, and may have been opened while the last one was leaving.
  if (aquarium) aquarium->Shut();
  // A block, a chain of closings or a waiting zone from the last level must not act on the new
  // one.
  moving = closeAll = blockClosingZoomZone = false;
  openAfter = nullptr;
  if (AssetBar::instance) AssetBar::instance->FadeBlackPanel(false);
  // BuildZoneTree empties the stack without going through Remove, which would otherwise free the
  // camera.
  SetCameraFree(true);
  BuildZoneTree();
  // The last level may have ended with a puzzle open.
  if (MinigameController::instance) CheckIfMinigame();
}

// Empties the stack, ends any guided walk and links the zones anew. The roots are the spots
// directly under contentObj and under the level's first holder, then the aquarium, which is
// entered without a look at what it contains.
void ZoomZoneController::BuildZoneTree() {
  zoomZones.clear();
  RefreshBlocker();
  goToZoomZoneHint = false;

  zoomZonesLinks.clear();
  std::vector<std::string> way;
  AppendSpots(*contentObj, zoomZonesLinks, way);
  AppendSpots(*LevelManager::instance->holders.at(0)->object, zoomZonesLinks, way);
  if (aquarium) zoomZonesLinks.push_back({aquarium});
}

// Adds a node for each direct child that is a usable spot, then descends into the content of the
// zone it leads to. A spot counts if it is a crafting object or has a box collider. A spot whose
// zone is missing or has no children stays as a leaf.
void ZoomZoneController::AppendSpots(const SceneObject& parent, std::vector<ZoomZoneLinking>& nodes,
                                     std::vector<std::string>& way) const {
  for (const Ref<SceneObject> child : parent.Children()) {
    const Ref<ZoomZoneClickObject> spot = child->Get<ZoomZoneClickObject>();
    if (!spot || !(spot->craftingObject || child->Get<BoxCollider>())) continue;
    // A spot may lead back to a zone that it lies in.
    if (std::ranges::count(way, spot->zoomZoneId) > 0) continue;
    // The reference stays valid because the recursion grows node.zoomZones, not `nodes`.
    ZoomZoneLinking& node = nodes.emplace_back(ZoomZoneLinking{spot});
    const Ref<SceneObject> zone = GetZoomZone(spot->zoomZoneId);
    if (!zone || zone->ChildCount() == 0) continue;
    // `way` holds only the ids from the root down to here, so a zone may appear on several
    // branches but not twice on one. If A holds a spot to B and B one back to A, the branch ends
    // at B.
    way.push_back(spot->zoomZoneId);
    AppendSpots(*zone->Child(0), node.zoomZones, way);
    way.pop_back();
  }
}

// True for a zone anywhere in the stack, even if another covers it.
bool ZoomZoneController::isZoomZoneOpened(Ref<ZoomZoneClickObject> zzco) const {
  return std::ranges::count(zoomZones, zzco) > 0;
}

bool ZoomZoneController::isCraftingZoneOpened() const { return Top() && Top()->craftingObject; }

std::string ZoomZoneController::GetOpenedZoomZoneId() const { return Top() ? Top()->zoomZoneId : kNoZone; }

std::string ZoomZoneController::GetOpenedZoomZoneCraftingId() const { return Top() ? Top()->craftsInto : kNoZone; }

float ZoomZoneController::GetOpenedZoomZoneCraftsIntoDelay() const { return Top() ? Top()->craftsIntoDelay : 0; }

// Looks through the direct children of contentObj, then tries the aquarium, which is held
// separately. Gives null if neither has the id.
Ref<SceneObject> ZoomZoneController::GetZoomZone(const std::string& zoomZoneId) const {
  for (const Ref<SceneObject> child : contentObj->Children()) {
    const Ref<ZoomZoneClickObject> zone = child->Get<ZoomZoneClickObject>();
    if (zone && zone->zoomZoneId == zoomZoneId) return child;
  }
  return aquarium && aquarium->zoomZoneId == zoomZoneId ? aquarium->object : nullptr;
}

Ref<ZoomZoneClickObject> ZoomZoneController::GetZoomZoneFromInteractableName(
    const std::string& interactableName) const {
  const Ref<SceneObject> zone = GetZoomZone(interactableName);
  return zone ? zone->Get<ZoomZoneClickObject>() : nullptr;
}

// Hidden objects are searched too, so a crafting zone need not be open to be found.
bool ZoomZoneController::CheckIfCraftingAsset(const std::string& interactableName) const {
  return std::ranges::any_of(object->GetAllBelow<ZoomZoneClickObject>(Hidden::Include), [&](auto zone) {
    return zone->craftingObject && zone->GetInteractableName() == interactableName;
  });
}

// Gives the outermost zone on the way, not the one directly around it: for a way A, B, C to zone C
// the result is A. A zone at the root is its own parent here.
std::string ZoomZoneController::GetParentName(const std::string& zoomZoneId) const {
  const auto path = ZoomZoneLinking::PathTo(zoomZoneId, zoomZonesLinks);
  if (path.empty()) return kNoZone;
  Log::Info("PARENT = {}",
            std::ranges::find(zoomZonesLinks, path.front(), &ZoomZoneLinking::zzco) - zoomZonesLinks.begin());
  return path.front()->zoomZoneId;
}

// Moves the zone to the given position and opens it on top of the stack. If a crafting zone is
// open, that one is closed first, and the new zone waits in openAfter until the fade has ended.
void ZoomZoneController::FindZoomZoneAndOpen(const std::string& zoomZoneID, Vec3 pos, bool /*closeOthers*/) {
  Log::Info("FindZoomZoneAndOpen {}", zoomZoneID);
  const Ref<ZoomZoneClickObject> zone = GetZoomZoneFromInteractableName(zoomZoneID);
  if (!zone) return Log::Info("<color=red>No zoom zone with this name = {}</color>", zoomZoneID);
  zone->object->SetPosition(pos);
  if (isCraftingZoneOpened()) {
    Log::Info("FindZoomZoneAndOpen 1");
    CloseAllZoomZones(zone, true, false);
  } else {
    Log::Info("FindZoomZoneAndOpen opening = {}", zoomZoneID);
    zone->Open();
  }
}

void ZoomZoneController::Add(Ref<ZoomZoneClickObject> zzco) {
  CameraMoveController::instance->ZoomZoneOpened();
  // Asked before the zone is pushed, so that the camera is locked and zoomed out for the first
  // zone only.
  if (!isSomethingOpened()) {
    SetCameraFree(false);
    CameraMoveController::instance->ZoomOutLearp();
  }
  if (!isZoomZoneOpened(zzco)) zoomZones.push_back(zzco);
  RetagOpenZones();
  RefreshBlocker();
  // The depth now counts the new zone. Its sprites must have the material of that depth before the
  // fade starts, since the fade changes the material and not the sprites.
  LayerTopZone();
  StartFade(FadeInSprites(materials.at(TopDepth())));
  BringToFront(TopDepth());
  CheckIfMinigame();
}

void ZoomZoneController::Remove(Ref<ZoomZoneClickObject> zzco) {
  // Done while the closing zone is still in the stack, so that it is moved back as the one beneath
  // comes forward. With a single zone the depth is -1, which matches none, and that zone just
  // moves back.
  BringToFront(TopDepth() - 1);
  // RetagOpenZones reaches only zones still in the stack, so the removed one loses its top tag
  // here.
  if (std::erase(zoomZones, zzco) > 0) TagDescendants(zzco, kCoveredTag);
  RetagOpenZones();
  RefreshBlocker();
  CheckIfMinigame();
  if (!isSomethingOpened()) SetCameraFree(true);
}

void ZoomZoneController::RetagOpenZones() const {
  for (const Ref<ZoomZoneClickObject> zone : zoomZones) TagDescendants(zone, zone == Top() ? kTopZoneTag : kCoveredTag);
}

// The first zone gets the layer "ZoomZone0" and the first material, the next one "ZoomZone1" and
// the second. With a material for each depth, one zone can fade without those beneath it. Hidden
// renderers are included, so that they fit when they appear later. A marked sprite gets the layer
// but keeps its material.
void ZoomZoneController::LayerTopZone() const {
  const SortingLayer layer = SortingLayer::Named(fmt::format("ZoomZone{}", TopDepth()));
  for (const Ref<Renderer> renderer : ContentOf(Top()).GetAllBelow<Renderer>(Hidden::Include)) {
    renderer->sortingLayer = layer;
    if (renderer.As<Sprite>() && !renderer->Get<SkipAddingZoomZoneMaterial>()) {
      renderer->material = materials.at(TopDepth());
    }
  }
}

// Puts the zone at `depth` at minus `offset` from the controller's z and the others at plus
// `offset`. With z 0 and an offset of 5, the front zone is at -5 and the rest at 5.
void ZoomZoneController::BringToFront(int depth) const {
  for (int i = 0; i <= TopDepth(); ++i) {
    SceneObject& content = ContentOf(zoomZones[i]);
    content.SetPosition(WithZ(content.Position(), object->Position().z + (i == depth ? -offset : offset)));
  }
}

void ZoomZoneController::RefreshBlocker() const {
  if (blocker) blocker->SetEnabled(isSomethingOpened());
}

// Hands over the minigame inside the top zone, or null when nothing is open or the zone has none,
// which also takes back an earlier one.
void ZoomZoneController::CheckIfMinigame() const {
  const Ref<SceneObject> zone = isSomethingOpened() ? GetZoomZone(GetOpenedZoomZoneId()) : nullptr;
  MinigameController::instance->SetMinigame(zone ? zone->GetBelow<MinigameObject>(Hidden::Include) : nullptr);
}

// Only one fade runs at a time. One that is cut short does not reach the steps after its wait, so
// the new fade has to schedule what comes next.
void ZoomZoneController::StartFade(Routine routine) {
  fade.Stop();
  fade = Run(std::move(routine));
}

// During a guided walk the pointer has done its work once a zone opens. The next one is shown
// after the fade.
Routine ZoomZoneController::FadeInSprites(Ref<Material> material) {
  if (goToZoomZoneHint) {
    Log::Info("FadeInSprites StopHint");
    HintHandController::instance->StopHint();
  }
  co_await Over(zoomZoneOpenCloseSpeed, [&](float t) { material->color.a = t; });
  ScheduleWalkStep();
}

// A quarter of the way through, the alpha is 0.75. What follows depends on closeAll: either the
// next zone is closed, or a waiting one is opened.
Routine ZoomZoneController::FadeOutSprites(Ref<Material> material) {
  co_await Over(zoomZoneOpenCloseSpeed, [&](float t) { material->color.a = 1 - t; });
  ScheduleWalkStep();
  if (closeAll) {
    CallAfter("NeedToCloseAgain", kAfterFadeSeconds, &ZoomZoneController::NeedToCloseAgain);
  } else {
    CallAfter("OpenAfter", kAfterFadeSeconds, &ZoomZoneController::OpenAfter);
  }
}

void ZoomZoneController::ScheduleWalkStep() {
  if (goToZoomZoneHint) CallAfter("CheckCurrentZoomZone", kAfterFadeSeconds, &ZoomZoneController::CheckCurrentZoomZone);
}

// Does nothing without an open zone, while `moving` is set or while closing is blocked.
void ZoomZoneController::CloseLastZoomZone(bool isActiveZoomZone) {
  if (!Top() || moving || blockClosingZoomZone) return;
  Log::Info("Close zoom zone!");
  // Takes the material before Close, while the depth still counts the closing zone.
  StartFade(FadeOutSprites(materials.at(TopDepth())));
  Top()->Close(isActiveZoomZone);
  // Top() is asked again because Close may have uncovered another zone or left none.
  if (Top()) Top()->Refresh();
}

// Closes the top zone, and the rest after it if closeAllDefault is set; `zzco`, if given, opens at
// the end. With three zones open, each fade leads to NeedToCloseAgain, which closes the second and
// the first and, on its third call, clears closeAll and turns to the waiting zone.
void ZoomZoneController::CloseAllZoomZones(Ref<ZoomZoneClickObject> zzco, bool isActiveZoomZone, bool closeAllDefault) {
  if (zzco) {
    Log::Info("{}", zzco->object->name);
    openAfter = zzco;
  }
  if (!isActiveZoomZone) {
    for (const Ref<ZoomZoneClickObject> zone : zoomZones) zone->isActive = false;
  }
  // With nothing open no fade would ever clear it, and it would catch some later close.
  closeAll = closeAllDefault && isSomethingOpened();
  CloseLastZoomZone(true);
}

void ZoomZoneController::NeedToCloseAgain() {
  if (isSomethingOpened()) return CloseLastZoomZone(true);
  closeAll = false;
  OpenAfter();
}

void ZoomZoneController::OpenAfter() {
  // Cleared before Open, so that the zone opens once and a later fade does not open it again.
  const Ref<ZoomZoneClickObject> zone = std::exchange(openAfter, nullptr);
  if (!zone) return;
  Log::Info("OpenAfter {}", zone->zoomZoneId);
  zone->Open();
}

// These checks hold for the button alone; calls from code go straight to CloseLastZoomZone.
void ZoomZoneController::CloseButtonZoomZoneClicked() {
  InputManager& input = *InputManager::instance;
  if (input.isBlockerActive() || input.isHoldingSomething() || input.IsMiniGameAnimationInProgress()) return;
  CloseLastZoomZone(true);
}

void ZoomZoneController::DisableCloseZoomZoneForDuration(float seconds) {
  blockClosingZoomZone = true;
  // The latest call decides, even if it ends sooner: after 5 seconds asked at time 0 and 2 seconds
  // at time 1, closing is free again at 3.
  CancelCall(kUnblockCall);
  CallAfter(kUnblockCall, seconds, [this] { blockClosingZoomZone = false; });
}

void ZoomZoneController::AssetCrafted(Ref<InventoryObjectCollection> collection) { Run(FinishCrafting(collection)); }

// Input stays off during the zone's delay, so that the player cannot act before the result is
// settled. If the crafted object's name differs from what the open zone crafts into, ForceCraft
// swaps it. Then the zone closes.
Routine ZoomZoneController::FinishCrafting(Ref<InventoryObjectCollection> collection) {
  InputManager::instance->DisableInputs();
  co_await Seconds(GetOpenedZoomZoneCraftsIntoDelay());
  const std::string result = GetOpenedZoomZoneCraftingId();
  if (collection && result != collection->object->name) {
    ForceCraft(result, AssetBar::instance->GetAssetInAssetbar(collection->GetInteractableName()));
  }
  InputManager::instance->EnableInputs();
  CloseLastZoomZone(true);
}

// Puts the asset `craftingID` in the place of `oldAsset`, or leaves the bar as it is if there is
// no such asset.
void ZoomZoneController::ForceCraft(const std::string& craftingID, Ref<InventoryObjectCollection> oldAsset) {
  AssetBar& bar = *AssetBar::instance;
  const Ref<InventoryObjectCollection> newAsset = bar.GetAssetInAssetbar(craftingID);
  if (!newAsset) return;
  // The old asset's index is read before it is removed, so that the new one takes over its slot.
  newAsset->object->SetSiblingIndex(oldAsset->object->SiblingIndex());
  bar.ActivateAssetInAssetBar(newAsset->object, true);
  bar.RemoveAsset(oldAsset->object);
  bar.AddAsset(newAsset->object);
}

// Starts a guided walk. An empty id or kNoZone gives an empty path, which means the way out to the
// level.
void ZoomZoneController::GoToZoomZone(const std::string& zoomZoneId) {
  zoomZoneDestinationList = ZoomZoneLinking::PathTo(zoomZoneId, zoomZonesLinks);
  // With no way the walk leads out to the level, where a search for an unknown zone would start it again for ever.
  if (zoomZoneDestinationList.empty() && !zoomZoneId.empty() && zoomZoneId != kNoZone) {
    return Log::Error("No spot leads to the zoom zone {}", zoomZoneId);
  }
  goToZoomZoneHint = true;
  CheckCurrentZoomZone();
}

// One step of the walk, run at its start and again after each fade. For a path A, B, C it points
// to A when nothing is open and to B when A is open, and it ends at C. A top zone off the path, or
// any zone when the path is empty, makes it point to the close button.
void ZoomZoneController::CheckCurrentZoomZone() {
  const auto& path = zoomZoneDestinationList;
  const std::string open = GetOpenedZoomZoneId();
  if (path.empty() ? !isSomethingOpened() : open == path.back()->zoomZoneId) {
    Log::Info("Zoom zone found!");
    goToZoomZoneHint = false;
    HintManager::instance->TasksChanged(false);
  } else if (isSomethingOpened() && std::ranges::count(path, open, &ZoomZoneClickObject::zoomZoneId) == 0) {
    HintHandController::instance->ShowPointerClickOnPosition(AssetBar::instance->closeZoomZone, false, true);
  } else if (zoomZones.size() < path.size()) {
    // The number of open zones is the index of the next one, as the zones on the path are opened
    // in its order.
    const std::string next = path[zoomZones.size()]->zoomZoneId;
    Log::Info("Show hint pointer on = {}", next);
    if (HintManager::instance->IsHintEnabled()) HintManager::instance->CheckIfVisible({next}, next, false, false);
    HintHandController::instance->ShowHint(ConditionEvent::OpenZoomZone, {next});
  }
}

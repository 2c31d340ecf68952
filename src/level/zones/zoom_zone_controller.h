// ZoomZoneController: the stack of open close-ups. It layers and fades them, shields the level behind them, swaps
// crafted items, and leads the hint hand from zone to zone. Each zone's own motion is its ZoomZoneClickObject's.
#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/template.h"
#include "level/zones/zoom_zone_linking.h"
#include "scene/camera/background.h"

class InventoryObjectCollection;
class Material;
class ZoomZoneClickObject;

class ZoomZoneController : public Background {
 public:
  /// The zone id of the level itself, with nothing open.
  static constexpr const char* kNoZone = "default";

  static void Describe(ClassInfo<ZoomZoneController>& info);
  static inline Instance<ZoomZoneController> instance;

  void OnCreate() override;
  void OnStart() override;
  /// For each level, once its content is in.
  void Setup();

  bool isSomethingOpened() const { return !zoomZones.empty(); }
  bool isZoomZoneOpened(Ref<ZoomZoneClickObject> zzco) const;
  bool isCraftingZoneOpened() const;
  bool isLastZoomZoneCraftingObj() const { return isCraftingZoneOpened(); }
  bool isFourThree() const { return fourThree; }
  bool isMoving() const { return moving; }
  // Of the top zone.
  std::string GetOpenedZoomZoneId() const;
  std::string GetOpenedZoomZoneCraftingId() const;
  float GetOpenedZoomZoneCraftsIntoDelay() const;

  Ref<SceneObject> GetZoomZone(const std::string& zoomZoneId) const;
  /// A crafting zone's id is its item's name.
  Ref<ZoomZoneClickObject> GetZoomZoneFromInteractableName(const std::string& interactableName) const;
  bool CheckIfCraftingAsset(const std::string& interactableName) const;
  /// The id of the outermost zone on the way to this one.
  std::string GetParentName(const std::string& zoomZoneId) const;

  /// The zone grows from `pos`, a world position.
  void FindZoomZoneAndOpen(const std::string& zoomZoneID, Vec3 pos, bool closeOthers = false);
  /// With false the zone cannot be opened again.
  void CloseLastZoomZone(bool isActiveZoomZone = true);
  /// Closes the top zone or, with `closeAllDefault`, all of them one after the other; then opens `zzco`, if given.
  void CloseAllZoomZones(Ref<ZoomZoneClickObject> zzco = {}, bool isActiveZoomZone = true, bool closeAllDefault = true);
  void CloseButtonZoomZoneClicked();
  /// A second call starts the wait anew.
  void DisableCloseZoomZoneForDuration(float seconds);
  void BlockClosingZoomZone(bool blocked) { blockClosingZoomZone = blocked; }
  void SetMoving(bool state) { moving = state; }
  void StopFadeCoroutine() { fade.Stop(); }

  // For a zone that opens or closes.
  void Add(Ref<ZoomZoneClickObject> zzco);
  void Remove(Ref<ZoomZoneClickObject> zzco);

  void AssetCrafted(Ref<InventoryObjectCollection> collection);
  /// Puts the item `craftingID` in the place of `oldAsset` in the bar, at once.
  void ForceCraft(const std::string& craftingID, Ref<InventoryObjectCollection> oldAsset);

  /// Has the hint hand lead the player to that zone, one close or open at a time.
  void GoToZoomZone(const std::string& zoomZoneId);
  /// Shows the next step of that walk.
  void CheckCurrentZoomZone();
  /// The walk stops where it is.
  void EndWalk() { goToZoomZoneHint = false; }

  /// The open zones; the last is on top.
  std::vector<Ref<ZoomZoneClickObject>> zoomZones;
  Curve zoomZoneCurve;
  Template zoomZoneFrame;
  /// For an item that is dragged out of the bar.
  Ref<Material> defaultMaterial;
  /// Seconds.
  float zoomZoneOpenCloseSpeed = 0.2f;
  /// How much smaller each nested zone opens.
  float zoomZoneScaleMultiplier = 0.08f;
  bool useCustomPositionForCloseButton = false;

  /// A zone is opening or closing, and no other can.
  bool moving = false;
  /// The screen is nearly square, and zones open smaller.
  bool fourThree = false;
  bool blockClosingZoomZone = false;
  /// When a zone has finished opening.
  Event<> zoomZoneAnimationFinished;

 private:
  int TopDepth() const { return static_cast<int>(zoomZones.size()) - 1; }
  /// Empty when none is open, or its level has gone.
  Ref<ZoomZoneClickObject> Top() const { return zoomZones.empty() ? nullptr : zoomZones.back(); }

  void BuildZoneTree();
  void AppendSpots(const SceneObject& parent, std::vector<ZoomZoneLinking>& nodes, std::vector<std::string>& way) const;

  void RetagOpenZones() const;
  void LayerTopZone() const;
  void BringToFront(int depth) const;
  void RefreshBlocker() const;
  void CheckIfMinigame() const;

  void StartFade(Routine routine);
  Routine FadeInSprites(Ref<Material> material);
  Routine FadeOutSprites(Ref<Material> material);
  void ScheduleWalkStep();
  void NeedToCloseAgain();
  void OpenAfter();

  Routine FinishCrafting(Ref<InventoryObjectCollection> collection);

  /// Its children are the zones that can be opened by id.
  Ref<SceneObject> contentObj;
  Ref<ZoomZoneClickObject> aquarium;
  /// One for each depth of the stack; fading it fades the zone at that depth.
  std::vector<Ref<Material>> materials;
  /// How far the top zone lies in front of the blocker, and the others behind it.
  float offset = 4;

  Ref<Collider> blocker;
  std::vector<ZoomZoneLinking> zoomZonesLinks;
  RoutineHandle fade;
  bool closeAll = false;
  Ref<ZoomZoneClickObject> openAfter;
  bool goToZoomZoneHint = false;
  /// The walk's way, outermost zone first.
  std::vector<Ref<ZoomZoneClickObject>> zoomZoneDestinationList;
};

// ZoomZoneClickObject: a spot that opens a close-up when it is tapped, and the close-up itself, held as its first
// child.
#pragma once

#include "scene/interactables/clickable_object.h"

enum class SoundItem;

class ZoomZoneClickObject : public ClickableObject {
 public:
  static void Describe(ClassInfo<ZoomZoneClickObject>& info);
  void OnStart() override;
  void InteractableClicked(Vec3 mousePos) override;

  void ForceOpenZoomZone();
  void CompleteMinigame();
  void ToggleCraftingObject() { craftingObject = !craftingObject; }
  void SetIsActive(bool active) { isActive = active; }

  // For the `ZoomZoneController`. Both are refused while any zone moves.
  void Open();
  /// With false the spot cannot be used again.
  void Close(bool isActiveZoomZone);
  /// At once, and even while it moves: for a zone that outlasts the level it was opened in.
  void Shut();
  /// It is the top zone again.
  void Refresh();
  /// Moves the close button to the child "xPosition", if there is one.
  void SetCustomClosePosition();

  std::string zoomZoneId = "default";
  /// The zone belongs to the inventory item of its name, which becomes `craftsInto` once it is complete.
  bool craftingObject = false;
  std::string craftsInto;
  float craftsIntoDelay = 0;
  /// From the start of its opening to the start of its closing.
  bool isOpened = false;
  /// Where the close-up grows from, in the world.
  Vec3 startPos{0};

 private:
  void OpenByController();
  Routine OpenZoomZone();
  Routine CloseZoomZone();
  float OpenScale(int zonesBelow) const;
  /// `elapsed` is the time into the opening; closing plays it backwards.
  void Pose(float elapsed, Vec3 openPosition, float openScale);
  Ref<SceneObject> Content() const { return object->Child(0); }

  bool noFrame = false;
  bool canScaleZoomZone = true;
  bool overrideOpenSound = false, overrideCloseSound = false;
  SoundItem openSound{}, closeSound{};
  RoutineHandle tempCor;
};

// Level 21.3: a rod on the jetty. The first tap casts it; a tap while the float bobs under, which comes round again
// and again, pulls up the old boot, and a tap at any other time pulls up nothing and casts anew.
#pragma once

#include "scene/interactables/clickable_object.h"

class FishingController_21_3 final : public ClickableObject {
 public:
  static void Describe(ClassInfo<FishingController_21_3>& info);
  void OnStart() override;
  void OnFrame() override;
  void InteractableClicked(Vec3 mousePos) override;
  /// For the float's bite, which lies over the rod while it lasts: a tap on it pulls, and lands the boot. Its tap
  /// comes through the level's reaction a frame late, when the float may just have come up again.
  void Pull();

 private:
  Routine CastRod();
  Routine PullRod();

  bool rodInWater = false;
  bool pullReady = false;
  bool firstCastDone = false;
  /// The seconds after the cast between which a pull lands the boot; the window comes round every `timeRange.y`.
  Vec2 timeRange{2, 3};
  float timer = 0;
  float waitCommonTime = 3.5f;
  /// The float gone under: shown for exactly as long as a pull lands the boot, so that what the player sees is what
  /// the rod's own clock says, however long the rod has lain in the water.
  Ref<SceneObject> bite;
  Ref<Collider> myCollider;
};

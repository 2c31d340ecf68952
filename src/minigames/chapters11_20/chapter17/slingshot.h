// Level 17.4: a slingshot. Armed, its aim wanders left and right across the close-up; a press pulls, a release shoots,
// and only a shot let go while the aim is over the narrow band of the target hits. A miss reloads after a pause.
// Places are read in the frame of the slingshot's parent, where the aim and the shots fly as well.
#pragma once

#include "engine/assets/template.h"
#include "engine/render/renderer.h"
#include "scene/interactables/interactable_object.h"

class BoxCollider;
class FadeInOutSprite;
class Skeleton;

class DragonLairPracka_17_4 final : public InteractableObject {
 public:
  static void Describe(ClassInfo<DragonLairPracka_17_4>& info);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void MouseDown(Vec3 position) override;
  void MouseDrag(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override;

  /// Arms it, unless it is done.
  void Selected();
  void Deselected();
  bool IsReloading() const { return reloading; }
  bool IsFinished() const { return finished; }

 private:
  void GetNewPos();
  void Pull();
  void Play(const std::string& animation, bool loop, bool playOnAwake, float fadeOutAfter, bool disable,
            float timeScale) const;
  Routine HoldIdle();
  Routine Reload();
  void SpawnProjectile();
  Routine SpawnProjectileCor();
  void Finish();
  void DisablePracka() const;

  Ref<SceneObject> prackaObject;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Ref<FadeInOutSprite> aimObj;
  Ref<FadeInOutSprite> aimChildObj;
  Template projectile;
  Template puffVfx;
  Ref<Skeleton> spineAnim;
  Ref<BoxCollider> prackaCol;
  bool finished = false;
  std::string lastSelected;
  bool prackaActive = false;
  Vec3 aimRandomPos{0};
  RoutineHandle tempCor;
  bool reloading = false;
  bool onlyOnce = false;
  RoutineHandle projectileCor;
  /// The shot in flight, taken away if the close-up closes under it.
  Ref<SceneObject> flying;
};

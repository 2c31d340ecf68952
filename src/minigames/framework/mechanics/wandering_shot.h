// WanderingShot: a gun in the room and a target that wanders to and fro between a band left of a narrow window and a
// band right of it. Each press shoots, and hits when the target's world x lies inside the window; a miss reloads, and
// the target stands still until the gun is ready again. A hit completes the mini-game of the gun itself.
#pragma once

#include "scene/interactables/interactable_object.h"

class BoxCollider;

class WanderingShot : public InteractableObject {
 public:
  /// What sets one gun apart from another.
  struct Rules {
    double reloadSeconds;
    /// Open at both ends: a target exactly on an end is missed.
    float windowFrom, windowTo;
    const char* shootReaction;
    const char* enterReaction;
    const char* exitReaction;
    /// Whether a hit also fires the exit reaction.
    bool exitsOnFinish;
  };

  static void Describe(ClassInfo<WanderingShot>& info);
  void Validate() override;
  void OnStart() override;
  void OnFrame() override;
  void MouseDown(Vec3 position) override;
  void MouseUp(Vec3 position, bool isClick) override { InteractableObject::MouseUp(position, isClick); }

  /// The use of the gun begins and ends; content calls these.
  void Selected();
  void Deselected();

  bool IsFinished() const { return finished; }
  bool IsReloading() const { return reloading; }

 protected:
  explicit WanderingShot(const Rules& rules) : rules(rules) {}

  void GetNewPos();
  void Reload() { reloading = false; }
  void Finish();

  Ref<SceneObject> target;
  /// Each a minimum and a maximum.
  Vec2 leftSide{0}, rightSide{0}, yValue{0};
  /// Where the target is heading; z is always 0.
  Vec3 aimRandomPos{0};
  Ref<BoxCollider> flareGunCol;
  bool finished = false;
  bool reloading = false;

 private:
  const Rules& rules;
};

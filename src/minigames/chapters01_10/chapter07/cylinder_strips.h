// The picture box of level 7.1: three endless strips, geared to each other, are dragged until their picture is whole.
#pragma once

#include "minigames/framework/mechanics/held.h"

class Sprite;

/// One strip. Two copies of its picture take turns, so that it never runs out.
class TrakaMinigame_7_1 : public Component {
 public:
  static void Describe(ClassInfo<TrakaMinigame_7_1>& info);
  void Validate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  /// Also moves the strips that it drives, and theirs.
  void MoveBy(Vec3 offset);
  Ref<SceneObject> getCloserToZero() const;

 private:
  struct NearTraka {
    static void Describe(ClassInfo<NearTraka>& info);

    float movementMultipier = 1;
    Ref<TrakaMinigame_7_1> targert;
  };

  void CheckBackupPositon();
  void RefuseCycle(std::vector<const TrakaMinigame_7_1*> drivers) const;

  Ref<Sprite> trakaSprite, trakaBackup;
  std::vector<NearTraka> susedneTrake;
  /// Between the two copies, in half widths. A little under 2 hides the seam.
  float distanceFromTwo = 1.98f;
};

class KutijaMiniGameController_7_1 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KutijaMiniGameController_7_1>& info);
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Each strip's mark is where it belongs.
  static inline Static<bool> traka1Connected, traka2inCentar, traka3Connected;

 private:
  void CheckFinished();
  void Finish();

  std::vector<Ref<TrakaMinigame_7_1>> trake;
  bool enableInteraction = true;
  Ref<SceneObject> normalPuzzle, skippedPuzzle;

  Held<TrakaMinigame_7_1> pressed;
  Vec3 lastFramePosition{0};
  bool isFinished = false;
};

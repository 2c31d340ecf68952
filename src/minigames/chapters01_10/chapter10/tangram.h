// Paper shapes to be laid inside an outline, in any way that they fit. Nothing snaps: each piece has a few points that
// must lie within the outline and on no other piece.
#pragma once

#include "minigames/chapters01_10/chapter10/paper_puzzle.h"
#include "minigames/framework/mechanics/held.h"

class TrianglePuzzlePiece_10_2;

/// Its object has a small collider, and "posTrigger" in its name.
class TrianglePuzzleTrigger_10_2 : public Component {
 public:
  static void Describe(ClassInfo<TrianglePuzzleTrigger_10_2>& info);

  bool isTouchingOtherPiece() const;

 private:
  Ref<TrianglePuzzlePiece_10_2> myPiece;
};

class TrianglePuzzlePiece_10_2 : public Component {
 public:
  static void Describe(ClassInfo<TrianglePuzzlePiece_10_2>& info);

  bool allTriggersGood() const;

  std::vector<Ref<TrianglePuzzleTrigger_10_2>> triggerPoints;
};

/// The outline is a trigger on its own object.
class TrianglePuzzleController_10_2 : public PaperPuzzle {
 public:
  static void Describe(ClassInfo<TrianglePuzzleController_10_2>& info);
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override { std::erase(allTriggers, other); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 private:
  bool TakesInput() const { return !finished && !rotating; }
  Routine RotatePiece(Ref<SceneObject> piece);
  void CheckFinish();

  std::vector<Ref<TrianglePuzzlePiece_10_2>> pieces;
  /// Otherwise it is the camel.
  bool isFish = false;

  /// It stays taken after the release, so that a tap that begins during its turn turns it again.
  Held<TrianglePuzzlePiece_10_2> tempTrianglePiece;
  size_t numberOfTriggers = 0;
  /// The points that are inside the outline.
  std::vector<Ref<Collider>> allTriggers;
  bool rotating = false;
};

// Level 4.5: triangular tiles on a board with one free place. A tap slides a neighbour of that place into it.
#pragma once

#include "minigames/framework/mechanics/held.h"

class TriangleHelmetsPiece_4_5 : public Component {
 public:
  static void Describe(ClassInfo<TriangleHelmetsPiece_4_5>& info);

  bool isOnPlace() const { return currentPosID == finalID; }

  int currentPosID = 0;

 private:
  int finalID = 0;
};

class TriangleHelmets_4_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TriangleHelmets_4_5>& info);
  void OnStart() override { ReportStarted("helmets_4_5"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  bool isTriangleClose(Ref<TriangleHelmetsPiece_4_5> triangle) const;
  Routine moveTriangle(Ref<TriangleHelmetsPiece_4_5> triangle);
  void CheckFinish();
  void Finish();

  std::vector<Ref<TriangleHelmetsPiece_4_5>> allPieces;
  /// Marks the free place.
  Ref<SceneObject> freeTile;
  int freeTileID = 0;
  /// They move with `freeTile`; a triangle that lies on one is its neighbour.
  std::vector<Ref<SceneObject>> triggerPoints;
  /// The tiles, and the sorted board that a skip shows in their place.
  Ref<SceneObject> normalPuzzle, skipPuzzle;
  /// Seconds for a slide.
  float time = 0.1f;

  Held<TriangleHelmetsPiece_4_5> tempTriangle;
  bool movingPiece = false;
  bool finished = false;
};

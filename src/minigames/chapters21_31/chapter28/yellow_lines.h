// Level 28.2: yellow sticks plugged into a board of twelve holes, each hole with its lamp. A stick is dragged whole,
// without turning, and stays only where both its ends sit in holes, near no other stick's end and across no other
// stick. A lamp is lit while exactly one end sits in its hole; the board is done when all twelve are lit.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

class YellowLine_28_2 final : public Component {
 public:
  static void Describe(ClassInfo<YellowLine_28_2>& info);
  void Validate() override;
  void OnStart() override;

  void SetSpriteOrder(int index);
  /// The holes of its two ends.
  int LeftHole() const;
  int RightHole() const;

  /// Its row in the controller's `RuckePositions`.
  int ID = 0;
  Ref<SceneObject> leftDot, rightDot;
  /// How many holes on from the left end the right one sits.
  int step = 1;
  /// The hole of the left end.
  int currentPos = 0;

 private:
  Ref<Renderer> sr;
};

class YellowLinesController_28_2 final : public MiniGameInputController {
 public:
  /// Where a stick lies when its left end is in each hole, by hole.
  struct ruckePos {
    static void Describe(ClassInfo<ruckePos>& info);
    std::vector<Ref<SceneObject>> positions;
  };

  static void Describe(ClassInfo<YellowLinesController_28_2>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Lights each lamp with exactly one end in its hole, and finishes when all are lit.
  void CheckLights();
  /// Whether the dragged stick may lie where it was let go; if so it settles in its holes.
  bool CheckDrop();
  /// The number of a hole; 0 for what is none.
  int getIndex(Ref<SceneObject> hole) const;
  Vec3 getPos(Ref<SceneObject> hole);
  void ReturnToStart();
  void Finish();

  const std::vector<Ref<YellowLine_28_2>>& Lines() const { return allLines; }
  const std::vector<Ref<SceneObject>>& Holes() const { return holes; }
  const std::vector<ruckePos>& Places() const { return RuckePositions; }

 private:
  std::vector<Ref<YellowLine_28_2>> allLines;
  std::vector<Ref<SceneObject>> holes;
  std::vector<Ref<SceneObject>> lights;
  std::vector<ruckePos> RuckePositions;
  /// The holes' layer, and the sticks'.
  LayerMask mask, lineMask;
  Ref<YellowLine_28_2> tempLine;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPostion{0};
  /// The board drawn solved, which a skip shows in place of the one in play.
  Ref<SceneObject> skipObj, normalObj;
  bool finished = false;
  FingerDrag drag;
};

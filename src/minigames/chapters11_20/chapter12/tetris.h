// Level 12.3: block shapes dragged freely into a tray. Each must cover exactly as many of its marked points as the
// solution gives it; the shape dragged last lies on top.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Collider;
class Sprite;

class TetrisPuzzlePiece_12_3 final : public Component {
 public:
  static void Describe(ClassInfo<TetrisPuzzlePiece_12_3>& info);
  void OnStart() override;

  Ref<Sprite> PuzzleSprite() const { return puzzleSprite; }

  /// The points that it covered at the last check.
  int triggerCount = 0;
  /// The points that it covers in the solution.
  int finalCount = 0;

 private:
  Ref<Sprite> puzzleSprite;
};

/// A marked point, which counts the first shape that lies on it.
class TetrisPuzzleTrigger_12_3 final : public Component {
 public:
  static constexpr float kRadius = 0.1f;

  static void Describe(ClassInfo<TetrisPuzzleTrigger_12_3>& info);
  void CheckTrigger();

  std::vector<Ref<Collider>> colliders;
};

class TetrisPuzzleController_12_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TetrisPuzzleController_12_3>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SetSpriteOrder(Ref<TetrisPuzzlePiece_12_3> setOnTopPiece);
  void FixZPositions();
  void CheckFinish();
  void Finish();

 private:
  std::vector<Ref<TetrisPuzzlePiece_12_3>> pieces;
  std::vector<Ref<TetrisPuzzleTrigger_12_3>> triggers;
  Ref<SceneObject> skipObj;
  /// The pressed shapes, the last pressed last.
  DrawStack piecesList;
  Ref<TetrisPuzzlePiece_12_3> tempTetrisPiece;
  FingerDrag drag;
  Vec3 clampedPostion{0};
  bool finished = false;
};

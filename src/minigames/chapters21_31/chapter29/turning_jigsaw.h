// Level 29.3: a jigsaw whose pieces lie about turned every which way. A drag moves a piece and a tap turns it a
// quarter; a piece that comes to rest near its own place, upright, lies down in it for good.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mini_game_input_controller.h"

class Collider;
class Sprite;

class PuzzlePiece_29_3 final : public Component {
 public:
  static void Describe(ClassInfo<PuzzlePiece_29_3>& info);
  void Validate() override;
  void OnStart() override;

  void DisableCol();
  bool isColActive() const;

  /// Its place among the controller's `finalPositions`.
  int ID = 0;
  Ref<Sprite> sr;

 private:
  Ref<Collider> myCol;
};

class PuzzleController_29_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_29_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SetSpriteOrder(Ref<PuzzlePiece_29_3> setOnTopPiece);
  void Drop(Ref<PuzzlePiece_29_3> dropPiece);
  static bool CheckRot(const PuzzlePiece_29_3& tempPiece);
  void CheckFinish();
  void Finish();

 private:
  Routine RotatePiece(Ref<PuzzlePiece_29_3> dominaPiece);

  /// The jigsaw in play, and the same picture whole, shown on a skip.
  Ref<SceneObject> normalObj, skipOb;
  std::vector<Ref<PuzzlePiece_29_3>> allPieces;
  std::vector<Ref<SceneObject>> finalPositions;
  /// How near its place a piece must come, in world units.
  float distance = 1;
  Ref<PuzzlePiece_29_3> tempPiece;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  bool finished = false;
  /// A quarter turn is under way: every touch is ignored meanwhile.
  bool rotating = false;
  /// The loose pieces, the one touched last on top.
  DrawStack piecesList{5};
};

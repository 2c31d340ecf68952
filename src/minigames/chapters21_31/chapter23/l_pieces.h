// Level 23.4: L-shaped pieces with an arrow on each square, to be laid on a board whose squares ask for arrows. A piece
// snaps onto the slot under it unless a laid piece or an obstacle lies under its arrows, and then shows each arrow good
// or bad. Every piece laid with all its arrows good wins.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Sprite;
class L_Piece_23_4;
class L_Slot_23_4;

class L_PuzzleController_23_4 final : public MiniGameInputController {
 public:
  enum class Arrows { None, Up, Down, Left, Right };

  static void Describe(ClassInfo<L_PuzzleController_23_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  LayerMask otherMask;

 private:
  friend class L_Piece_23_4;

  void SetSpriteOrder(Ref<L_Piece_23_4> piece);
  void ResetArrows(Ref<L_Piece_23_4> piece);
  void Drop(Ref<L_Piece_23_4> piece);
  void DropAll();
  void FixZOffset();
  void CheckFinish();
  void CheckArrows(Ref<L_Piece_23_4> piece, const L_Slot_23_4& slot);
  void Finish();

  std::vector<Ref<L_Piece_23_4>> pieces;
  Ref<L_Piece_23_4> currentPiece;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  /// Width and height of the box that the pieces are dragged in, about the controller.
  Vec2 clampBounds{10, 9};
  bool canClick = true;
  /// Where the slots lie.
  LayerMask layerMask;
  Color goodArrowColor{0, 1, 0, 1};
  Color badArrowColor{1, 0, 0, 1};
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
  /// The loose pieces, the last on top.
  std::vector<Ref<L_Piece_23_4>> piecesList;
  FingerDrag drag;
};

/// The arrow that each square of a piece laid here asks for.
class L_Slot_23_4 final : public Component {
 public:
  static void Describe(ClassInfo<L_Slot_23_4>& info);

  std::vector<L_PuzzleController_23_4::Arrows> pointers;
};

class L_Piece_23_4 final : public Component {
 public:
  static void Describe(ClassInfo<L_Piece_23_4>& info);
  void Validate() override;

  Ref<Sprite> Body() const { return body; }
  void SetSpriteOrderForArrows(int order) const;
  /// Whether a laid piece other than this one, or anything that is no piece, lies under one of its arrows.
  bool isSomethingOver() const;

  Ref<L_PuzzleController_23_4> puzzleController;
  /// By square; empty where the square has no arrow.
  std::vector<Ref<Sprite>> arrowSprites;
  Ref<Sprite> body;
  std::vector<L_PuzzleController_23_4::Arrows> piecePointers;
  bool correct = false;
  bool placed = false;
  float range = 0.45f;
};

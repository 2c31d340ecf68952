// Level 23.3: loose tiles, each with a slot of its own. A drag moves a tile, a tap turns it a quarter; a tile let go
// near its slot while it stands upright locks there and takes the locked colour. All locked wins.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

class Slot_23_3 final : public Component {};

class Piece_23_3 final : public Component {
 public:
  static void Describe(ClassInfo<Piece_23_3>& info);
  void OnStart() override;

  Ref<Sprite> Drawing() const { return drawing; }
  bool isOnSlot() const { return onPos; }
  /// A quarter turn more; after three comes upright again.
  void Rotate() { startIndex = (startIndex + 1) % 4; }
  void SetOnPlace();

  Ref<SceneObject> mySlot;
  /// Quarter turns from upright, as the tile is drawn at the start.
  int startIndex = 0;

 private:
  Ref<Sprite> drawing;
  bool onPos = false;
};

class PuzzleController_23_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_23_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Rotate(Ref<Piece_23_3> piece);
  void Drop(Ref<Piece_23_3> piece);
  Routine RotateCor(Ref<Piece_23_3> piece);
  void SetSpriteOrder(Ref<Piece_23_3> piece);
  void FixZOffset();
  bool GameCompleted() const;
  void Finish();

  /// The loose tiles, drawn in this order, the last on top.
  std::vector<Ref<Piece_23_3>> pieces;
  Ref<Piece_23_3> currentPiece;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  /// Width and height of the box that the tiles are dragged in, about the controller.
  Vec2 clampBounds{10, 9};
  bool canClick = true;
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;
  Color staticColor{1, 1, 1, 1};
  bool rotate = false;
  FingerDrag drag;
};

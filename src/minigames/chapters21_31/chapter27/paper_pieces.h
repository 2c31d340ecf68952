// Level 27.2: torn paper pieces dragged onto their own slots. A piece let go while it touches its own slot settles
// there for good; the poster is whole when every piece is placed.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Collider;
class PolygonCollider;
class CircleCollider;
class Renderer;

class Slot_27_2 final : public Component {
 public:
  static void Describe(ClassInfo<Slot_27_2>& info);

  /// The number of the piece that belongs here.
  int ID = 0;
};

class Piece_27_2 final : public Component {
 public:
  static void Describe(ClassInfo<Piece_27_2>& info);
  void Validate() override;
  void OnStart() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  /// Settles the piece on its slot when it touches it, and says whether it did.
  bool TrySet();
  /// Whether the piece lies on its slot.
  bool Set() const;
  Ref<Renderer> Sprite() const { return sprite; }

  int ID = 0;

 private:
  Ref<Collider> mySlot;
  Ref<Collider> currentSlot;
  Ref<Renderer> sprite;
  Ref<PolygonCollider> boxCollider;
  Ref<CircleCollider> circleCollider;
};

class PuzzleController_27_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController_27_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The piece goes to the top of the pile.
  void SetSpriteOrder(Ref<Piece_27_2> setOnTopPiece);
  /// Each loose piece a little nearer than the one below it.
  void FixZOffset();
  bool GameCompleted() const;
  void Finish();

 private:
  /// The loose pieces, the top one last.
  std::vector<Ref<Piece_27_2>> pieces;
  Ref<Piece_27_2> currentPiece;
  Vec3 tempStartPosition{0};
  Vec3 dragStartPosition{0};
  Vec3 clampedPosition{0};
  /// Width and height of the box round the close-up in which a piece may be dragged.
  Vec2 clampBounds{0};
  bool canClick = true;
  /// The pieces in play, and the whole poster that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
};

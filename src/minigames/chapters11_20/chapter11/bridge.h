// Level 11.4: a bridge of nine planks, dealt at random. A plank dragged along the bridge trades places with each that
// it passes; a tap turns it over. When every place has its pattern, the side rails close in.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

/// Its own sprite is its face; its first child is its back, which shows once it is turned over.
class PlankPart11_4 final : public Component {
 public:
  static void Describe(ClassInfo<PlankPart11_4>& info);
  void Validate() override;
  void OnStart() override { ShowFace(); }

  void MoveToPosition(Vec3 position);
  void RotateSelf();
  bool IsOnCorrectPosition() const;
  /// Of both its sides.
  void SetOrder(int order) const;

  bool rotated = false;
  /// From 0 to 5.
  int type = 0;
  int currentPosition = 0;

 private:
  Routine MoveToPos(Vec3 pos);
  Routine RotateSelfCor();
  /// The side that looks at the player.
  void ShowFace() const;
};

class PlanksPuzzleController11_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PlanksPuzzleController11_4>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Bound in the level: the bridge is ready to be laid.
  void MiniGameCanBeStarted() { allowToMoveClick = true; }
  void MoveTileToNewPosition(Ref<PlankPart11_4> tile, int movingTileCurrentPosition);
  void CheckGameFinished();

  static inline Instance<PlanksPuzzleController11_4> instance;

 private:
  Routine GameFinished();
  void ExchangeSearch();

  std::vector<Ref<PlankPart11_4>> tiles;
  std::vector<Ref<SceneObject>> positions;
  Ref<PlankPart11_4> tempTile;
  Held<PlankPart11_4> movingTile;
  FingerDrag drag;
  bool moveInUpdate = true;
  bool allowToMoveClick = false;
  /// Which of the two move sounds comes next.
  bool isFirst = true;
  Ref<SceneObject> planksSideTop;
  Ref<SceneObject> planksSideBottom;
};

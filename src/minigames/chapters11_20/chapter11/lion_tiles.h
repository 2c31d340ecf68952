// Level 11.5: a lion's picture cut into tiles in a row, dealt at random. A tile dragged along the row trades places
// with each that it passes; two taps trade two tiles.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

/// Its first child is its selection mark.
class TileBlock11_5 final : public Component {
 public:
  static void Describe(ClassInfo<TileBlock11_5>& info);

  void Select();
  void Deselect();
  void MoveToPosition(Vec3 position);

  int currentPosition = 0;
  /// The place where it is right.
  int finalPosition = 0;

 private:
  Routine MoveToPos(Vec3 pos);
};

class TilesMiniGameController11_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TilesMiniGameController11_5>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void MoveTileToNewPosition(Ref<TileBlock11_5> tile, int movingTileCurrentPosition);
  void ReplaceTilesPositions(Ref<TileBlock11_5> firstTile, Ref<TileBlock11_5> secondTile);
  void CheckGameFinished();

  static inline Instance<TilesMiniGameController11_5> instance;

 private:
  void Click(RayHit hit);
  void Drag();
  void ClearSelection();

  std::vector<Ref<TileBlock11_5>> tiles;
  std::vector<Ref<SceneObject>> positions;
  Ref<TileBlock11_5> selectedTile;
  Ref<TileBlock11_5> tempTile;
  Held<TileBlock11_5> movingTile;
  FingerDrag drag;
  bool moveInUpdate = true;
  /// The winning trade ends in two glides; it finishes once.
  bool finished = false;
};

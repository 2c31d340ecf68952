// Level 21.3: a mosaic cut into segments, and each segment into tiles. Two taps swap two tiles of one segment; a
// segment whose tiles all lie right becomes one piece, and segments are swapped among their places the same way.
#pragma once

#include "minigames/framework/mechanics/slot_swap.h"
#include "minigames/framework/mini_game_input_controller.h"

class Tile_21_3 : public SwapPiece {
 public:
  static void Describe(ClassInfo<Tile_21_3>& info);
};

/// A segment: a tile that holds tiles. Its own collider is off until its tiles all lie right.
class Segment_21_3 final : public Tile_21_3 {
 public:
  static void Describe(ClassInfo<Segment_21_3>& info);
  void OnStart() override;

  /// Whether every tile lies in its own slot; a segment that is right is then made one piece.
  bool Check();
  void SetupSegment();
  bool Holds(const Tile_21_3& tile) const;

 private:
  std::vector<Ref<Tile_21_3>> myTiles;
};

class TileSlot_21_3 final : public Component {
 public:
  static void Describe(ClassInfo<TileSlot_21_3>& info);
  void OnStart() override;

  int ID = 0;
};

class MosaicController_21_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MosaicController_21_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SelectTile();
  void DeselectTile();
  void SwapTiles();
  bool GameCompleted();
  void Finish();

 private:
  std::vector<Ref<TileSlot_21_3>> segmentSlots;
  std::vector<Ref<Segment_21_3>> segments;
  Ref<Tile_21_3> selectedTile, currentTile;
  Ref<SceneObject> normalObj, skipObj;
  bool canClick = true;
};

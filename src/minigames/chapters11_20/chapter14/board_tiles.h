// Level 14.4: tiles on a board with one free place. A tap slides a tile that lies next to the free place into it; the
// board is whole when every tile stands on its own place.
#pragma once

#include "minigames/framework/mechanics/held.h"

/// On every tile, the free place too.
class PlociceClick_14_4 final : public Component {
 public:
  static void Describe(ClassInfo<PlociceClick_14_4>& info);

  bool onPlace() const { return id == finalID; }

  /// The place that it stands on now; it travels with the moves.
  int id = 0;
  /// The place where it belongs.
  int finalID = 0;
  /// Only on the free place.
  bool empty = false;
};

class PlociceController_14_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PlociceController_14_4>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  /// Whether a short ray from the tile in one of `angles` meets the free place.
  bool NextToFreePlace(Ref<PlociceClick_14_4> tile) const;
  Routine MovePiece(Ref<PlociceClick_14_4> tile);
  void CheckFinish();
  void Finish();

  /// The tiles that must all be on their places, the free place among them where it is listed.
  std::vector<Ref<PlociceClick_14_4>> allPlocice;
  Ref<PlociceClick_14_4> emptyPiece;
  Held<PlociceClick_14_4> tempPlociceClick;
  /// The directions in which a tile looks for the free place, in order.
  std::vector<Vec2> angles;
  bool finished = false;
  /// The board, hidden by a skip, and the whole picture that the skip shows in its stead.
  Ref<SceneObject> puzzleObj;
  Ref<SceneObject> finishedPuzzleObj;
  /// Seconds for a tile to slide.
  float time = 0.08f;
  bool movingPiece = false;
};

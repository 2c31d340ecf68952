// The throne room's two tile puzzles, which find their tiles by probe points: the calendar of level 7.2, whose tiles
// slide into a free place, and the pool floor of level 7.3, whose tiles go round in rings of six.
#pragma once

#include "minigames/framework/mechanics/held.h"

class PlociceTemplePiece_7_2 : public Component {
 public:
  static void Describe(ClassInfo<PlociceTemplePiece_7_2>& info);
  bool isOnPlace() const { return currentPosID == finalID; }

  int currentPosID = 0;
  int finalID = 0;
};

class PlociceTemple_7_2 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PlociceTemple_7_2>& info);
  void OnStart() override { ReportStarted("calendar_7_2"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  bool isPieceClose(Ref<PlociceTemplePiece_7_2> tile) const;
  Routine movePiece(Ref<PlociceTemplePiece_7_2> tile);
  void CheckFinish();
  void Finish();

  std::vector<Ref<PlociceTemplePiece_7_2>> allPieces;
  /// They mark the places next to the free one, and so must hang below `freeTile`.
  std::vector<Ref<SceneObject>> triggerPoints;
  Ref<SceneObject> freeTile, normalPuzzle, skipPuzzle;
  int freeTileID = 0;
  /// Of a glide, in seconds.
  float time = 0.1f;

  Held<PlociceTemplePiece_7_2> tempPlocica;
  bool movingPiece = false, finished = false;
};

class PlociceRotatePiece_7_3 : public Component {
 public:
  static void Describe(ClassInfo<PlociceRotatePiece_7_3>& info);
  bool isOnGoodPos() const { return finalID < 0 || finalID == posID; }

  int posID = 0;
  /// Negative for a tile that may lie anywhere.
  int finalID = -1;
  Ref<SceneObject> redPiece;
};

/// The button in the middle of a ring.
class PlociceRotateClick_7_3 : public Component {
 public:
  using Ring = std::vector<Ref<PlociceRotatePiece_7_3>>;

  static void Describe(ClassInfo<PlociceRotateClick_7_3>& info);
  Ring getTriggerPieces() const;

 private:
  /// One on each tile of the ring, in turning order.
  std::vector<Ref<SceneObject>> triggers;
};

class PlociceRotate_7_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PlociceRotate_7_3>& info);
  void OnStart() override { ReportStarted("pool_7_3"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void ActivateRedPieces();

 private:
  void RotateOnClick();
  Routine RotatePieces(PlociceRotateClick_7_3::Ring ring);
  void CheckFinish();
  void Finish();

  Ref<SceneObject> normalObj, skipObj;
  std::vector<Ref<PlociceRotatePiece_7_3>> allPieces;
  /// Of a turn, in seconds.
  float time = 0.1f;

  Held<PlociceRotateClick_7_3> tempPlociceRotateClick;
  bool rotating = false, finished = false;
};

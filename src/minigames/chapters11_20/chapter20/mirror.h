// Level 20.2: the giant's broken mirror. Its shards are dragged back into the frame, the one touched last on top; when
// at a release every shard lies near its place, they all glide home. Beside it, one thing may be pushed about in a box.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class OgledaloPiece_20_2 final : public Component {
 public:
  static void Describe(ClassInfo<OgledaloPiece_20_2>& info);
  void Validate() override;
  /// A glide that closing the zone cuts short lands on the place.
  void OnDisable() override;

  /// In the plane, nearer than `distance`.
  bool isCloseToFinishPos() const;
  Routine GoToFinalPos();
  void Finish();
  void SetSpriteOrder(int index);

  Ref<SceneObject> finishPos;
  float distance = 0.4f;
  float time = 0.5f;

 private:
  bool gliding = false;
};

class OgledaloController_20_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<OgledaloController_20_2>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("mirror_20_2"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void SetSpriteOrder(Ref<OgledaloPiece_20_2> setOnTopPiece);
  void FixZPositions();
  void CheckFinish();
  void Finish();

  std::vector<Ref<OgledaloPiece_20_2>> ogledaloPieces;
  Held<OgledaloPiece_20_2> tempOgledaloPiece;
  FingerDrag drag;
  bool finished = false;
  /// Drawn from order 5 up, the lowest in the table's plane.
  DrawStack piecesList{5, 1, 0};
};

class OgledaloMovePiece_20_2 final : public Component {};

/// Has no end and no skip: it answers while it shows.
class OgledaloMove_20_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<OgledaloMove_20_2>& info);
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;

 private:
  Held<OgledaloMovePiece_20_2> tempOgledaloPiece;
  Vec3 tempStartPosition{0};
  FingerDrag drag;
};

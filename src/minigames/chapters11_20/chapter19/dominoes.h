// Level 19.5: dominoes dragged onto places on a board and turned by a tap. Once every tile lies on a place, numbered
// triggers on the halves test the halves beside them; it is solved when no more than one of them fails.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class Sprite;

class DominePiece_19_5 final : public Component {
 public:
  static void Describe(ClassInfo<DominePiece_19_5>& info);
  void OnStart() override;
  /// Back where it started, unturned and loose.
  void ReturnToStartPos();

  bool GetHorizontal() const { return horizontal; }
  void SetHorizontal(bool value) { horizontal = value; }
  bool GetPlaced() const { return placed; }
  void SetPlaced(bool value) { placed = value; }

  Ref<Sprite> sprite;
  Vec3 startPos{0};
  /// The button that sends every tile back, not a tile.
  bool restartButton = false;
  bool horizontal = false;
  bool placed = false;
};

class DomineTrigger_19_5 final : public Component {
 public:
  static void Describe(ClassInfo<DomineTrigger_19_5>& info);
  /// Whether a probe found something, and no trigger that it found has another number.
  bool CheckConnection(LayerMask layerValue);

  int ID = 0;
  bool goodConnection = false;
  float range = 0.2f;
  float offset = 0.5f;
  std::vector<Ref<SceneObject>> points;
};

class DomineController_19_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<DomineController_19_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Lays the tile on the nearest free place of the list, if one is near enough.
  void PlaceIfPointClose(const std::vector<Ref<SceneObject>>& tempArray, Ref<DominePiece_19_5> tempPiece);
  void SetSpriteOrder(Ref<DominePiece_19_5> setOnTopPiece);
  void FixZPositions();
  void CheckTriggers();
  void ResetMinigame();
  void Finish();

 private:
  Routine RotatePiece(Ref<DominePiece_19_5> dominaPiece);
  void Drop(Ref<DominePiece_19_5> piece);

  bool finished = false;
  bool rotating = false;
  Held<DominePiece_19_5> tempDominePiece;
  FingerDrag drag;
  Ref<SceneObject> domineObj;
  /// The tiles drawn solved, shown by a skip.
  Ref<SceneObject> domineSkipObj;
  std::vector<Ref<DominePiece_19_5>> allPieces;
  std::vector<Ref<DomineTrigger_19_5>> allTriggers;
  std::vector<Ref<SceneObject>> horizontalPos;
  std::vector<Ref<SceneObject>> verticalPos;
  LayerMask triggerMask;
  float range = 0.1f;
  LayerMask puzzlePieceMask;
  /// The loose tiles, the one touched last on top.
  DrawStack piecesList{3};
  float time = 0.09f;
};

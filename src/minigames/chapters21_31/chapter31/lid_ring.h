// Level 31.5: a lid of numbered pieces round a ring. Two buttons turn the ring an eighth either way, and the pieces on
// it turn along; a tap pushes a piece out beyond the ring, where it stays as the ring turns, or back in along its
// radius, unless a piece of its own kind already holds that place. The lid is set when each mark has its number on the
// ring.
#pragma once

#include "engine/core/layers.h"
#include "minigames/framework/mini_game_input_controller.h"

class PoklopacPiece_31_5 final : public Component {
 public:
  static void Describe(ClassInfo<PoklopacPiece_31_5>& info);
  /// Turns the bearing by `value`, kept in 0..360.
  void AddToAngle(float value);

  bool isButton = false;
  /// On a button, the one that turns the ring back; on a piece, its kind, which moves a little less far.
  bool leftOut = false;
  bool onPlace = true;
  int ID = 0;
  /// Degrees clockwise from straight up, in the ring's own frame.
  float customAngle = 22.5f;
};

class PoklopacController_31_5 final : public MiniGameInputController {
 public:
  /// A mark on the lid's rim, and the number that belongs on the ring there.
  struct poklopacSlot {
    static void Describe(ClassInfo<poklopacSlot>& info);
    Ref<SceneObject> slotTransform;
    int finalID = 0;
  };

  static void Describe(ClassInfo<PoklopacController_31_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override { MiniGameInputController::Holding(position); }
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool canMove(Ref<PoklopacPiece_31_5> piece) const;
  void CheckFinish();
  void Finish();

 private:
  Routine SmoothRotate(int side);
  Routine MovePiece(Ref<PoklopacPiece_31_5> piece);
  void HidePressSprites();

  Ref<SceneObject> pivotRotate;
  LayerMask puzzleMask;
  std::vector<Ref<SceneObject>> pressSprites;
  std::vector<Ref<PoklopacPiece_31_5>> allPieces;
  std::vector<poklopacSlot> poklopacSlots;
  Ref<SceneObject> skipObj;
  Ref<PoklopacPiece_31_5> tempPiece;
  bool finished = false;
  bool canClick = true;
  float degreesPerSecond = 45;
  float pieceMoveValue = 2.2f;
};

// Level 30.5: the broken signboard of the eagle. A piece let go near the place of its own number lies there for good;
// let go anywhere else, it stays where it fell. The sign is whole when every piece lies on its place.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class PolygonCollider;
class Renderer;

class OraoPiece_30_5 final : public Component {
 public:
  static void Describe(ClassInfo<OraoPiece_30_5>& info);
  void Validate() override;
  void OnStart() override;

  void TurnOffCollider();
  /// Whether it lies on its place, which it never leaves.
  bool onPlace() const;
  void SetSpriteOrder(int index);

  /// The number of its place.
  int ID = 0;

 private:
  Ref<PolygonCollider> pc;
  Ref<Renderer> sr;
};

class OraoPuzzle_30_5 final : public MiniGameInputController {
 public:
  struct finalPosition {
    static void Describe(ClassInfo<finalPosition>& info);
    int slotID = 0;
    Ref<SceneObject> slot;
  };

  static void Describe(ClassInfo<OraoPuzzle_30_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// The piece goes on top of all that were touched before it.
  void SetSpriteOrder(Ref<OraoPiece_30_5> setOnTopPiece);
  void Drop(Ref<OraoPiece_30_5> tempOraoPiece);
  void CheckFinish();
  void Finish();

 private:
  std::vector<Ref<OraoPiece_30_5>> allPieces;
  std::vector<finalPosition> allSlots;
  /// The pieces in play, and the whole sign that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
  Ref<OraoPiece_30_5> tempPiece;
  Vec3 clampedPostion{0};
  FingerDrag drag;
  bool finished = false;
  /// The pieces touched so far, the last on top.
  DrawStack pieces{9};
};

// Level 29.1: rings cut into pieces that sit in slots a quarter turn apart. A piece turned by the finger past another
// piece of its ring sends that one into its own old slot, and settles into the slot it reached when let go. Solved
// when every piece is in its own slot.
// Also the whale by the pool, which counts what the room gives it.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

class KitPiece_29_1 final : public Component {
 public:
  static void Describe(ClassInfo<KitPiece_29_1>& info);
  void Validate() override;

  bool onPlace() const { return order == finalID; }
  void SetSpriteOrder(int index);

  Ref<Sprite> sr;
  /// The slot that it is in, and the one where it belongs.
  int order = 0;
  int finalID = 0;
  /// Pieces trade slots only within one ring.
  int ringID = 0;
};

class KitController_29_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KitController_29_1>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SwitchTwo(Ref<KitPiece_29_1> firstPiece, Ref<KitPiece_29_1> secondPiece, bool dontMoveFirst);
  void CheckFinish();
  void Finish();

 private:
  Routine ReturnToPos(Ref<KitPiece_29_1> returnPiece);
  bool Near(const KitPiece_29_1& held, const KitPiece_29_1& other) const;
  float RestingAngle(const KitPiece_29_1& piece) const;

  std::vector<Ref<KitPiece_29_1>> allPieces;
  /// The rings in play, and the same rings solved, shown on a skip.
  Ref<SceneObject> normalObj, skipObj;
  /// Taken off a held piece's angles near the top of the turn, so that 350 also reads as -10.
  Vec3 offset{0, 0, 360};
  Ref<KitPiece_29_1> tempPiece;
  bool finished = false;
  /// Off while a piece settles: no trade is made meanwhile.
  bool canClick = true;
  /// The angle between two slots.
  float degreesPerSecond = 90;
  FingerTurn turn;
};

/// Counts up, and says when it has counted three.
class WhaleHelper_29_1 final : public Component {
 public:
  static void Describe(ClassInfo<WhaleHelper_29_1>& info);
  void Increment();

 private:
  int index = 0;
};

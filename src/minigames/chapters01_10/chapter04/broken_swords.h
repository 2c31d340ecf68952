// Level 4.4: pieces of broken swords to be dragged into their hollows in a display case.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class PuzzleSwordPiece_4_4 : public Component {
 public:
  static void Describe(ClassInfo<PuzzleSwordPiece_4_4>& info);
  void Validate() override;

  void SetSpriteOrder(int order) const;
  void TurnOffCollider() const { Get<PolygonCollider>()->SetEnabled(false); }
  /// A placed piece can no longer be touched.
  bool onPlace() const { return !Get<PolygonCollider>()->IsEnabled(); }

  int ID = 0;
};

class PuzzleSwords_4_4 : public MiniGameInputController {
 public:
  struct finalPosition {
    static void Describe(ClassInfo<finalPosition>& info);

    /// The piece that belongs there.
    int slotID = 0;
    Ref<SceneObject> slot;
  };

  static void Describe(ClassInfo<PuzzleSwords_4_4>& info);
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  /// Above every placed piece.
  static constexpr int kLowestLooseOrder = 14;

  void SetSpriteOrder(Ref<PuzzleSwordPiece_4_4> top);
  void Drop(Ref<PuzzleSwordPiece_4_4> piece);
  void CheckFinish();
  void Finish();

  std::vector<Ref<PuzzleSwordPiece_4_4>> allPieces;
  std::vector<finalPosition> allSlots;
  /// The pieces, and the whole swords that a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;

  Held<PuzzleSwordPiece_4_4> tempPuzzlePiece;
  FingerDrag drag;
  DrawStack pieces{kLowestLooseOrder};
  bool finished = false;
};

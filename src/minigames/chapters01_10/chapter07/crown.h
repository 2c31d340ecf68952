// The broken crown of level 7.5, whose pieces are dragged back into its outline.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

/// It has a sprite and a polygon collider.
class CrownPuzzlePiece_7_5 : public Component {
 public:
  static void Describe(ClassInfo<CrownPuzzlePiece_7_5>& info);
  void Validate() override;

  void SetSpriteOrder(int index);
  void TurnOffCollider() { pc->SetEnabled(false); }
  bool onPlace() const { return !pc->IsEnabled(); }

  int ID = 0;

 private:
  Ref<PolygonCollider> pc;
};

class CrownPuzzle_7_5 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<CrownPuzzle_7_5>& info);
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  /// A place, and the piece that it accepts.
  struct finalPosition {
    static void Describe(ClassInfo<finalPosition>& info);

    int slotID = 0;
    Ref<SceneObject> slot;
  };

  static constexpr int kLowestLooseOrder = 14;

  void SetSpriteOrder(Ref<CrownPuzzlePiece_7_5> piece);
  void Drop(Ref<CrownPuzzlePiece_7_5> piece);
  void CheckFinish();
  void Finish();

  std::vector<Ref<CrownPuzzlePiece_7_5>> allPieces;
  std::vector<finalPosition> allSlots;
  Ref<SceneObject> normalObj, skipObj;

  Held<CrownPuzzlePiece_7_5> tempPuzzlePiece;
  FingerDrag drag;
  DrawStack pieces{kLowestLooseOrder};
  bool finished = false;
};

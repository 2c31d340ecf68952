// Level 4.4: pieces of broken swords to be dragged into their hollows in a display case.
#pragma once

#include "minigames/framework/mechanics/numbered_slots.h"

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

/// The pieces are drawn from order 14 up, above every placed piece, and a placed one at its slot's number and one.
class PuzzleSwords_4_4 : public NumberedSlots<PuzzleSwordPiece_4_4> {
 public:
  PuzzleSwords_4_4();
  static void Describe(ClassInfo<PuzzleSwords_4_4>& info);

 private:
  void Placed(Ref<PuzzleSwordPiece_4_4> piece, const NumberedSlot& home) override;
};

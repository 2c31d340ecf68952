// The broken crown of level 7.5, whose pieces are dragged back into its outline.
#pragma once

#include "minigames/framework/mechanics/numbered_slots.h"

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

/// A placed piece is drawn below the loose ones, which start at order 14.
class CrownPuzzle_7_5 : public NumberedSlots<CrownPuzzlePiece_7_5> {
 public:
  CrownPuzzle_7_5();
  static void Describe(ClassInfo<CrownPuzzle_7_5>& info);

 private:
  void Placed(Ref<CrownPuzzlePiece_7_5> piece, const NumberedSlot& home) override;
};

// Level 11.2: the mine cart. Once its chocks are knocked away and its load is in, it rolls off and moves the rock.
#pragma once

#include "engine/core/component.h"

class MineCart final : public Component {
 public:
  static void Describe(ClassInfo<MineCart>& info);

  /// Bound in the room: the chocks are gone. It counts after a moment, when the cart has settled.
  void KlocneRemoved();
  /// Bound in the room: the load was dropped in. It counts once the load has come to rest.
  void TeretDropped();

  bool klocneRemoved = false;
  bool teretDropped = false;

 private:
  Routine KlocneRemovedCoor();
  Routine TeretDroppedCoor();
  Routine PlayAnimation();
};

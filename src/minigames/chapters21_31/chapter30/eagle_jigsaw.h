// Level 30.5: the broken signboard of the eagle. A piece let go near the place of its own number lies there for good;
// let go anywhere else, it stays where it fell. The sign is whole when every piece lies on its place.
#pragma once

#include "minigames/framework/mechanics/numbered_slots.h"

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

/// A pressed piece goes on top of all that were touched before it, placed ones too, and is dragged at that depth.
class OraoPuzzle_30_5 final : public NumberedSlots<OraoPiece_30_5> {
 public:
  OraoPuzzle_30_5();
  static void Describe(ClassInfo<OraoPuzzle_30_5>& info);
  void Validate() override;
  /// Said in the log as well.
  void Finish() override;
};

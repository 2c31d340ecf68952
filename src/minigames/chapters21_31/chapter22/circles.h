// Level 22.5: rune discs on a network of slots. A tap turns a disc a quarter; any other gesture on it sends it to the
// first free slot that its own slot leads to. The vault opens when every disc stands upright in its own slot.
#pragma once

#include "minigames/framework/mechanics/held.h"

enum class SlotState { Avaliable = 0, Occupied = 1 };

class MG_22_5;

class MG_22_5_Slot final : public Component {
 public:
  static void Describe(ClassInfo<MG_22_5_Slot>& info);

  /// The first of `connectedSlots` that is free, or none.
  Ref<MG_22_5_Slot> GetAvaliableSlot() const;

  /// Where a disc here can go, the first choice first.
  std::vector<Ref<MG_22_5_Slot>> connectedSlots;
  SlotState state = SlotState::Avaliable;
};

/// A disc. Its moves and turns are its own, so that one already running still ends once the vault is open.
class MG_22_5_Circle final : public Component {
 public:
  static void Describe(ClassInfo<MG_22_5_Circle>& info);

  void ChangePosition();
  Routine MovePiece(Vec3 goToPos);
  bool checkIfValid() const;

  Ref<MG_22_5_Slot> occupiedSlot;
  Ref<MG_22_5_Slot> winSlot;
  Ref<MG_22_5> MGController;
  bool moving = false;
};

class MG_22_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MG_22_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  Routine rotatePiece(Ref<MG_22_5_Circle> circle, float angle);
  void CheckFinish();
  void Finish();

  std::vector<Ref<MG_22_5_Circle>> circles;
  bool finished = false;
  bool rotating = false;
  Ref<SceneObject> normalObj;
  Ref<SceneObject> skipObj;

 private:
  Held<MG_22_5_Circle> tempCircle;
};

// Swords cut into handle, guard, two blade pieces and tip, mixed up among the rows of a rack. A part dragged onto a
// slot of its own kind trades places with the part there; the rack is whole when every row holds one sword.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

enum class SlotType { Handle = 0, Gard = 1, Blade1 = 2, Blade2 = 3, Tip = 4 };

class SecivoPart;

class Seciva_Slot final : public Component {
 public:
  static void Describe(ClassInfo<Seciva_Slot>& info);

  Ref<SecivoPart> SLOT_OBJECT;
  SlotType type = SlotType::Handle;
};

struct SlotRow {
  static void Describe(ClassInfo<SlotRow>& info);

  std::vector<Ref<Seciva_Slot>> slots;
};

/// A part of a sword. Its glides are its own, so that the last one still lands once the rack is whole.
class SecivoPart final : public Component {
 public:
  static void Describe(ClassInfo<SecivoPart>& info);
  void OnDisable() override;

  void FindClosestSlot(Vec3 lastPos);
  bool ChangeSlot(Ref<Seciva_Slot> slot);
  void SetSlotPos(Vec3 newPos);
  bool isMoving() const { return moving; }

  /// The sword that it belongs to.
  int PART_ID = 0;
  Vec3 SLOT_POSITION{0};

 private:
  Routine ReturnToPos();

  bool moving = false;
  RoutineHandle glide;
};

class Seciva_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Seciva_MG>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void StartGame() { started = true; }
  bool IsFinished() const;
  void Finish();

  static inline Instance<Seciva_MG> instance;

  /// In the order in which a dropped part looks for its slot.
  std::vector<Ref<Seciva_Slot>> ALL_SLOTS;
  std::vector<SlotRow> ROWS;
  Ref<SceneObject> HELD_OBJ;
  Vec3 OBJ_START_POS{0};
  bool finished = false;
  bool started = false;

 private:
  Ref<SecivoPart> tempSecivo;
  FingerDrag drag;
};

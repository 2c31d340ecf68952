// A sword over the grid of slots on a sarcophagus lid. Arrows move it a slot at a time and a button drives it in; the
// lid gives way once the latest pushes went into the slots of its pattern, in order.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

/// An arrow, and the step that it gives the sword's cell.
struct Sword_Pad {
  static void Describe(ClassInfo<Sword_Pad>& info);
  /// The first pad of the list with that collider, or none.
  static const Sword_Pad* GetPadFromCollider(const std::vector<Sword_Pad>& list, Ref<Collider> collider);

  Ref<Collider> button;
  Vec2 direction{0};
};

class Sarkofag_MG final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<Sarkofag_MG>& info);
  void Validate() override;
  void OnCreate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void MoveSword(Vec2 direction);
  bool isRightSide() const;
  bool IsFinished() const;
  void Finish();

  /// Row by row: every x of y = 0, then of y = 1, and so on.
  std::vector<Ref<SceneObject>> FIXED_SLOTS;
  /// The largest x and y of the grid.
  Vec2 SLOT_SIZES{0};
  std::vector<Sword_Pad> gamepad;
  Ref<SceneObject> playBtn;
  std::vector<Vec2> winPattern;
  std::vector<Vec2> playerPattern;
  /// Its first child is the sword driven in, its second the sword at rest.
  Ref<SceneObject> sword;
  /// Added to a slot's place: the first while a push runs, the second otherwise.
  std::vector<Vec2> swordOffset = {Vec2{0}, Vec2{0}};
  /// Where the driven sword goes, on the right side of the grid and on the left.
  std::vector<Vec3> swordSpineOffset = {Vec3{0}, Vec3{0}};
  Vec2 CURRENT_INDEX{0};
  bool finished = false;
  bool move = true;
  bool swordBool = true;

 private:
  Ref<SceneObject> Slot(Vec2 cell) const;
  bool Inside(Vec2 cell) const;
  Routine moveSwordCor(Vec3 tempPos);
  Routine PushSword();

  /// [x][y].
  std::vector<std::vector<Ref<SceneObject>>> SLOTS;
};

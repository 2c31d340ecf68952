// Level 21.2: the turtle on the bank lays an egg when its legs are pressed in one order, and a second egg, which ends
// the puzzle, to another order once the first has been picked up. A crocodile in the reeds snaps at whoever taps it.
#pragma once

#include "engine/animation/skeleton.h"
#include "minigames/framework/mini_game_input_controller.h"
#include "scene/interactables/collectable_object.h"

/// A leg's press area. It tints the leg's part of the turtle while it is pressed.
class TurtleLegTaster_21_2 final : public Component {
 public:
  static void Describe(ClassInfo<TurtleLegTaster_21_2>& info);
  void Validate() override;
  void OnStart() override;

  void Press();
  void Relase();

  /// The name of the leg's part of the turtle, and the leg's name in the orders.
  std::string ID;
  Ref<Skeleton> turtle;
  Color defaultColor{1, 1, 1, 1};
  Color tintColor{1, 0.8f, 0.6f, 1};

 private:
  void Paint(Color color);

  SkeletonSlot* mySlot = nullptr;
};

class TurtleController_21_2 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<TurtleController_21_2>& info);
  void Validate() override;
  void OnDisable() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  /// Called by the level once the first egg has been picked up.
  void EnableClick();
  const std::string& GetOrderIndex(int index) const { return GetOrder()[index]; }
  const std::vector<std::string>& GetOrder() const { return secondPhase ? order2 : order1; }
  void Finish();

 private:
  Routine AutoCollectEggsAndFinish();

  Ref<TurtleLegTaster_21_2> currentTaster;
  Ref<CollectableObject> egg1, egg2;
  std::vector<std::string> order1, order2;
  bool secondPhase = false;
  int tasterCount = 0;
  bool canClick = true;
  bool firstCollected = false;
};

/// The crocodile: a tap makes it snap, and it cannot be tapped again until it has sunk back.
class TurtleLeg_21_2 final : public ClickableObject {
 public:
  static void Describe(ClassInfo<TurtleLeg_21_2>& info);
  void OnStart() override;
  void InteractableClicked(Vec3 mousePos) override;

 private:
  Routine Attack();

  Ref<Collider> myCollider;
};

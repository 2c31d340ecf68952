// Level 27.4: insects that a click wakes or puts to sleep. The meadow is right when each one is as it should be.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Insect_27_4 final : public Component {
 public:
  static void Describe(ClassInfo<Insect_27_4>& info);
  void Validate() override;
  void OnStart() override;

  /// Shows its first child when hidden, and hides it when shown.
  void ChangeState();
  bool Correct() const;

  /// Whether the first child is shown at the solution.
  bool targetState = false;

 private:
  Ref<SceneObject> child;
};

class InsectController_27_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<InsectController_27_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  bool GameCompleted() const;
  void Finish();

 private:
  std::vector<Ref<Insect_27_4>> insects;
  Ref<Insect_27_4> currentInsect;
  bool canClick = true;
  /// The insects in play, and the meadow as it is solved, which a skip shows in their place.
  Ref<SceneObject> normalObj, skipObj;
};

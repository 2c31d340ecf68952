// Level 25.4: a panel of fish buttons, blue and not blue. Every press is written down, and the panel opens as soon as
// the latest presses spell its sequence of colours.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class MinigameObject;

class FishButton_25_4 final : public Component {
 public:
  static void Describe(ClassInfo<FishButton_25_4>& info);
  void Validate() override;

  /// Pushed aside from its rest and lit by its child "Lit", where it has one, until `Release`.
  void Press();
  void Release();

  Ref<SceneObject> startPosition;
  bool blue = true;

 private:
  void ShowLit(bool lit);
};

class FishButtonController_25_4 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<FishButtonController_25_4>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Finish();

 private:
  /// 0 for a blue press, 1 for another; the newest last.
  std::vector<int> finalCombination = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1};
  std::vector<int> combination;
  Ref<FishButton_25_4> currentButton;
  bool canClick = true;
  /// The panel's own mini-game, for a finish that comes after its close-up has closed.
  Ref<MinigameObject> own;
};

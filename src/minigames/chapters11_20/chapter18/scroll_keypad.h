// Level 18.5: a tablet of number places, each of which a tap steps on to its next number. Each place is a step of the
// hint hand; when every place shows its number, all of them are outlined.
#pragma once

#include "minigames/framework/mechanics/code_wheel.h"
#include "minigames/framework/mini_game_input_controller.h"

class ScrollNumber_18_5 final : public CycleWheel {
 public:
  static void Describe(ClassInfo<ScrollNumber_18_5>& info);
  void Click() { CycleWheel::Click("keypadClick"); }
  void DeactivateOthersAndActivate(int index);
  void GoToFinalID();

  Ref<SceneObject> outlineObj;
};

class ScrollKeypad_18_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ScrollKeypad_18_5>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckFinish();
  void Finish();

 private:
  std::vector<Ref<ScrollNumber_18_5>> numbers;
  Ref<ScrollNumber_18_5> tempScrollNumber;
  bool finished = false;
};

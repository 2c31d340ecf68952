// Level 18.1: two plates of star buttons, each pressed in its own order, and the gold plates on the wall that slide
// aside and fade, showing the orders engraved behind them.
#pragma once

#include "minigames/framework/mechanics/line_end.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mini_game_input_controller.h"

class FadeInOutSprite;

class ButtonClick_18_1 final : public Component {
 public:
  static void Describe(ClassInfo<ButtonClick_18_1>& info);

  int ID = 0;
  /// The button drawn pressed, and at rest.
  Ref<SceneObject> on, off;
};

class ButtonController_18_1 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ButtonController_18_1>& info);
  void OnStart() override { ReportStarted(isLeft ? "plate_left_18_1" : "plate_right_18_1"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Click(int index);
  void PlayRandomSound();
  void Finish();

 private:
  void Light(bool pressed);

  /// The buttons in the order to press, and how many of them are pressed so far.
  TapSequence finalCombination{0, 1, 2, 3};
  Ref<ButtonClick_18_1> tempButtonClick;
  bool finished = false;
  bool isLeft = false;
};

class GoldPlates_18_1 final : public Component {
 public:
  static void Describe(ClassInfo<GoldPlates_18_1>& info);
  void OnStart() override { line.Take(*object); }
  void OnFrame() override;
  void FadeSprites();

 private:
  std::vector<Ref<FadeInOutSprite>> sprites;
  LineEnd line;
};

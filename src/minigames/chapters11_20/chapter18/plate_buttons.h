// Level 18.1: two plates of star buttons, each pressed in its own order, and the gold plates on the wall that slide up
// and fade, showing the orders engraved behind them.
#pragma once

#include "minigames/chapters11_20/chapter18/ordered_buttons.h"
#include "minigames/framework/mechanics/line_end.h"

class FadeInOutSprite;

class ButtonClick_18_1 final : public Component {
 public:
  static void Describe(ClassInfo<ButtonClick_18_1>& info);
  void ShowPressed(bool pressed);

  int ID = 0;
  /// The button drawn pressed, and at rest.
  Ref<SceneObject> on, off;
};

class ButtonController_18_1 final : public OrderedButtons<ButtonClick_18_1> {
 public:
  ButtonController_18_1() : OrderedButtons({0, 1, 2, 3}, false, "<color=green>Finished!</color>") {}
  static void Describe(ClassInfo<ButtonController_18_1>& info);
  void OnStart() override { ReportStarted(isLeft ? "plate_left_18_1" : "plate_right_18_1"); }

 private:
  /// One of three good clicks, at random.
  void Clicked() override;
  void Missed() override;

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

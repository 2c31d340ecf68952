// Level 18.5: five sky horns blown by taps in a tune of nine blows. A wrong blow starts the tune again, and counts as
// its first blow when it is the tune's first horn.
#pragma once

#include "minigames/chapters11_20/chapter18/ordered_buttons.h"

class RogButton_18_5 final : public Component {
 public:
  static void Describe(ClassInfo<RogButton_18_5>& info);
  void ShowPressed(bool pressed);

  int ID = 0;
  /// The horn drawn blown, and at rest.
  Ref<SceneObject> press, release;
};

class RogController_18_5 final : public OrderedButtons<RogButton_18_5> {
 public:
  RogController_18_5() : OrderedButtons({4, 1, 0, 2, 3, 4, 3, 0, 1}, true, "<color=green> Finished </color>") {}
  static void Describe(ClassInfo<RogController_18_5>& info);
  void OnStart() override { ReportStarted("horn_18_5"); }

 private:
  void Clicked() override { Puzzle::React("rogClick"); }
};

// Level 28.1: a panel of fingerprint buttons. Each press steps a button on from dark to its first colour, its second,
// and dark again; the panel opens when every button glows as it should.
#pragma once

#include "minigames/chapters21_31/chapter28/tap_panel.h"

class Button_28_1 final : public Component {
 public:
  static void Describe(ClassInfo<Button_28_1>& info);
  void Validate() override;

  void Switch();
  bool Correct() const { return currentIndex == finishIndex; }

  /// The lit looks: the first shows at 1, the second at 2; at 0 the button is dark.
  std::vector<Ref<SceneObject>> colors;
  int currentIndex = 0;
  int finishIndex = 0;
};

class ButtonController_28_1 final : public TapPanel<Button_28_1> {
 public:
  static void Describe(ClassInfo<ButtonController_28_1>& info);
  void Validate() override;

 private:
  void ShowSolved() override;

  /// The panel in play, and the solved one that a skip shows in its place.
  Ref<SceneObject> normalObj, skipObj;
};

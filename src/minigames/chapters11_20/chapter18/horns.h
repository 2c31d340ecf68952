// Level 18.5: five sky horns blown by taps in a tune of nine blows. A wrong blow starts the tune again, and counts as
// its first blow when it is the tune's first horn.
#pragma once

#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/mini_game_input_controller.h"

class RogButton_18_5 final : public Component {
 public:
  static void Describe(ClassInfo<RogButton_18_5>& info);
  void Press();
  void Release();

  int ID = 0;
  /// The horn drawn blown, and at rest.
  Ref<SceneObject> press, release;
};

class RogController_18_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<RogController_18_5>& info);
  void OnStart() override { ReportStarted("horn_18_5"); }
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void Click(int index);
  void Finish();

 private:
  TapSequence finalCombination{4, 1, 0, 2, 3, 4, 3, 0, 1};
  Ref<RogButton_18_5> tempRogButton;
  bool finished = false;
};

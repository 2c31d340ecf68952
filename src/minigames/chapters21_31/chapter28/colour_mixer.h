// Level 28.3: a paint mixer. A colour button fills the bottle, a second one mixes in, and the drain button pours it out
// and lifts every button again. Each time the bottle turns the next colour of the order, a test tube fills; the last
// one finishes the puzzle.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Renderer;

class ColorMixerButton_28_3 final : public Component {
 public:
  static void Describe(ClassInfo<ColorMixerButton_28_3>& info);
  void Validate() override;
  void OnDisable() override;

  void MoveTrigger(bool up);
  Routine moveTriggerObj(bool up);
  /// Down and back up, whatever it is given.
  void MoveTriggerAndReturn(bool up);
  void HelpFuction();

  Ref<SceneObject> upPos, downPos;
  /// The part that goes down.
  Ref<SceneObject> triggerObj;
  /// 0 for the drain, otherwise the colour it pours.
  int colorID = 0;

 private:
  RoutineHandle tempCor;
  /// Where the running move ends, so that one cut short by closing lands there.
  std::optional<Vec3> goingTo;
};

class ColorMixerController_28_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<ColorMixerController_28_3>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void AddColorToTheMix(int id);
  Routine switchColorTo(int id, Ref<ColorMixerButton_28_3> tempColorButton);
  void Finish();

  /// What two colours make, or -1.
  static int Mix(int first, int second);

 private:
  bool finished = false;
  /// The bottle's colour for each number: 0 empty, 1 to 3 the paints, 4 to 6 their mixes.
  std::vector<Color> allColorCombinations;
  Ref<Renderer> mainBocaCollor;
  std::vector<Ref<ColorMixerButton_28_3>> allButtons;
  std::vector<int> colorOrder = {3, 4, 5, 1};
  Ref<ColorMixerButton_28_3> tempButton;
  int colorFinalCounter = 0;
  int firstColor = -1;
  bool combination = false;
  /// Colour changes under way; the close-up stays open until the last has ended.
  int changing = 0;
};

// The paint box of level 2.3: seven colours are mixed from three buttons and entered in a row.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class ColorGameButton2_3 : public Component {
 public:
  static void Describe(ClassInfo<ColorGameButton2_3>& info);

  // These change only its look.
  void Pressed() { Show(true); }
  void Released() { Show(false); }

  /// 1 confirms; a colour button has the `ColorId` of its primary.
  int buttonId = 1;
  bool pressed = false;

 private:
  void Show(bool down);

  Ref<SceneObject> normalPart, pressedPart;
};

class ColorMiniGameController2_3 : public MiniGameInputController {
 public:
  /// The sum of two primaries is their mixture.
  enum class ColorId { None, None2, Red, Blue, Yellow, Purple, Orange, Green };

  static void Describe(ClassInfo<ColorMiniGameController2_3>& info);
  void Validate() override;
  void OnStart() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  static constexpr int kFirstColor = static_cast<int>(ColorId::Red);

  void Toggle(Ref<ColorGameButton2_3> button);
  void SetCurrentColor(int color) const;
  /// Enters the selected colour.
  void MoveToNext();
  void SetColor(int position, int color);
  void ResetColors();
  Routine MovePivotToRotation(float angle);

  std::vector<ColorId> solutionColors;
  /// The preview of each colour, from red on.
  std::vector<Ref<SceneObject>> currentCombinationColors;
  std::vector<Ref<ColorGameButton2_3>> colorButtons;
  /// The windows. Each has a child for every colour, from red on.
  std::vector<Ref<SceneObject>> colorHolders;
  /// The pointer that shows the progress.
  Ref<SceneObject> pivotObject;
  /// The sum and the count of the buttons that are down.
  int selectedColor = kFirstColor, numberOfSelected = 1;

  /// The confirm button, which stays down while the pointer turns.
  Ref<ColorGameButton2_3> currentTempBlock;
  int currentPosition = 0;
  bool animationOn = false;
};

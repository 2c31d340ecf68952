// Level 28.2: a window of panes picked three at a time. The three must all belong to the picture that the ring marks;
// then that picture lights up and the ring moves on to the next. A wrong three are only let go again.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mini_game_input_controller.h"

class WindowPiece_28_2 final : public Component {
 public:
  static void Describe(ClassInfo<WindowPiece_28_2>& info);
  void Validate() override;

  /// Shows or hides the mark of a picked pane.
  void SetSelect(bool b);

  Ref<SceneObject> select;
};

class WindowController_28_2 final : public MiniGameInputController {
 public:
  /// The panes of one picture; any three of them make it.
  struct FinalCombination {
    static void Describe(ClassInfo<FinalCombination>& info);
    std::vector<Ref<WindowPiece_28_2>> pieces;
  };

  static void Describe(ClassInfo<WindowController_28_2>& info);
  void Validate() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckCombination();
  /// Lets go of every picked pane.
  void ResetCombo();
  void Finish();

 private:
  /// In the order in which they are made, each with its lit picture in `combinations`.
  std::vector<FinalCombination> finalCombinations;
  std::vector<Ref<SceneObject>> combinations;
  /// Rings the picture that is due.
  Ref<SceneObject> selectCircle;
  std::vector<Ref<WindowPiece_28_2>> pressedButtons;
  Held<WindowPiece_28_2> tempPiece;
  int currentCombination = 0;
  bool finished = false;
};

// Level 5.1: shapes that vanish in matching pairs. One wrong pair brings them all back.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class PuzzlePart5_1 : public Component {
 public:
  static void Describe(ClassInfo<PuzzlePart5_1>& info);

  void Select();
  void Deselect();

  /// The same on both shapes of a pair.
  int matchingIndex = 0;
};

class MatchingPuzzle5_1 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<MatchingPuzzle5_1>& info);
  void OnStart() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  // The shapes keep their own material, so they do not fade with their zone.
  void FadeIn();
  void FadeOut();

 private:
  void ItemClicked(Ref<PuzzlePart5_1> shape);
  /// Moves the outline to that shape, or to none.
  void Choose(Ref<PuzzlePart5_1> shape);
  void CheckGameFinished();
  void AutoFinishMiniGame();

  std::vector<Ref<PuzzlePart5_1>> parts;

  Ref<PuzzlePart5_1> currentlySelected;
  bool finished = false;
};

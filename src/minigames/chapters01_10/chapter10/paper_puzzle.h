// PaperPuzzle: what the two puzzles of paper shapes share. Pieces pile up as they are touched, and a skip shows the
// finished animal.
#pragma once

#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mini_game_input_controller.h"

class PaperPuzzle : public MiniGameInputController {
 public:
  /// What a tap turns a piece by.
  static constexpr float kTurnDegrees = 45;

  static void Describe(ClassInfo<PaperPuzzle>& info);
  void MiniGameSkipped(const std::string& miniGameId) override;

 protected:
  void Finish();

  DrawStack piecesList;
  FingerDrag drag;
  bool finished = false;

 private:
  /// A skip shows the first in place of the second.
  Ref<SceneObject> skipObj, normalObj;
};

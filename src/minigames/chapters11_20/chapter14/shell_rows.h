// Level 14.5: six shells in two rings that share their middle pair. Each of two buttons turns one ring a place on; the
// puzzle is solved when every place holds its own shell.
#pragma once

#include "minigames/framework/mechanics/held.h"

/// On each button.
class SkoljkaTaster_14_5 final : public Component {
 public:
  static void Describe(ClassInfo<SkoljkaTaster_14_5>& info);

  /// The left button turns the left ring, the other the right ring.
  bool left = false;
};

class SkoljkeController_14_5 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<SkoljkeController_14_5>& info);
  void Validate() override;
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  Routine movePiecesLeft();
  Routine movePiecesRight();
  /// One ring a place on: middle 0 to the side's 0, on to its 1, to middle 1, and back to middle 0.
  Routine Turn(std::vector<Ref<SceneObject>>& side, std::string nameOfPart);
  void CheckFinish();
  void Finish();

  Held<SkoljkaTaster_14_5> tempSkoljkaTaster;
  /// The shells now at places 0 and 1 of each pair.
  std::vector<Ref<SceneObject>> skoljkeLeft, skoljkeMiddle, skoljkeRight;
  /// The shells that belong at left 0, left 1, middle 0, middle 1, right 0 and right 1.
  std::vector<Ref<SceneObject>> finalList;
  /// The shells in play, hidden by a skip, and the solved picture that it shows in their stead.
  Ref<SceneObject> puzzleObj;
  Ref<SceneObject> finalPuzzleObj;
  bool finished = false;
  bool movingPieces = false;
  /// Seconds for a turn.
  float time = 0.2f;
};

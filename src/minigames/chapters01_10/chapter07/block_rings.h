// The sun tablet of level 7.3: a tap on a knob sends the picture parts of its ring one place on.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

/// A position of the board.
class Block7_3 : public Component {
 public:
  static void Describe(ClassInfo<Block7_3>& info);
  void OnDisable() override { Land(); }

  void Clicked();
  /// The part travels here, and counts once it has arrived.
  void ChangePart(Ref<SceneObject> part);
  void SetCurrentPart(Ref<SceneObject> part);
  /// Puts a part that is on its way here in place at once.
  void Land();
  bool IsAwaitingPart() const { return static_cast<bool>(comingPart); }
  bool IsRight() const { return !finalPart || finalPart == currentPart; }

 private:
  Routine MoveToThisPosition(Ref<SceneObject> part);

  Ref<SceneObject> currentPart;
  /// With none, any part will do.
  Ref<SceneObject> finalPart;
  /// The ring that a tap here turns, in turning order.
  std::vector<Ref<Block7_3>> nearPositions;

  Ref<SceneObject> comingPart;
};

class PuzzleController7_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<PuzzleController7_3>& info);
  void OnEnable() override;
  void OnDisable() override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;

 private:
  Routine AwaitArrival();
  bool PartsTravel() const;
  void CheckFinished();

  static inline Static<bool> enableClick{true};

  std::vector<Ref<Block7_3>> allPositions;
  std::vector<Ref<SceneObject>> allParts;

  /// The last turn has not been judged yet.
  bool checkIsOwed = false;
};

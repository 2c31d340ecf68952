// A picture on a honeycomb, its cells shuffled and turned. A tap turns a cell; a drag swaps two.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

class HexagonPart9_3 : public Component {
 public:
  void Rotate();
  void MoveToPosition(Vec3 target);

  /// Sixths of a turn. It only grows.
  int currentPosition = 0;

 private:
  Routine RotateSelf();
  Routine MoveToPos(Vec3 target);
  std::string BusyName() const;

  bool isMoving = false;
  bool isRotating = false;
};

class HexagonPuzzleController9_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<HexagonPuzzleController9_3>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckGameFinished();

  static inline Instance<HexagonPuzzleController9_3> instance;

 private:
  void Turn(Ref<HexagonPart9_3> block);
  void Drop(Ref<HexagonPart9_3> block);
  Vec3 Slot(int index) const { return startingPositions.at(index)->Position(); }
  void EnableMove() { canMoveAgain = true; }
  void SolvePuzzle();

  /// Each belongs on the slot of its own index.
  std::vector<Ref<HexagonPart9_3>> allBlocks;
  std::vector<Ref<SceneObject>> startingPositions;

  Held<HexagonPart9_3> tempBlock;
  FingerDrag drag;
  /// The slot that `tempBlock` was taken from.
  int startingIndex = -1;
  bool canMoveAgain = true;
  bool finished = false;
};

// Level 5.3: four frozen fish, each in three blocks. Blocks of one row change places until every column is one fish.
#pragma once

#include "minigames/framework/mini_game_input_controller.h"

class Sprite;

/// Its child "selected" is the frame that marks it.
class FishPuzzlePart5_3 : public Component {
 public:
  static void Describe(ClassInfo<FishPuzzlePart5_3>& info);
  void Validate() override;

  void Select() { selectObject->SetActive(true); }
  void Deselect() { selectObject->SetActive(false); }
  void MoveToPosition(Vec3 target) { Run(MoveToPos(target)); }

  /// The slot that it is on, or on its way to.
  int currentPosition = 0;
  /// Head, body or tail.
  int verticalRow = 0;
  int fishId = 0;

 private:
  Routine MoveToPos(Vec3 target);

  Ref<SceneObject> selectObject;
};

class FishPuzzleController5_3 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<FishPuzzleController5_3>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void CheckGameOver();

  static inline Instance<FishPuzzleController5_3> instance;

 private:
  void Put(Ref<FishPuzzlePart5_3> part, int slot);
  void ReplaceTilesPositions(Ref<FishPuzzlePart5_3> first, Ref<FishPuzzlePart5_3> second);
  bool IsWhole(int fish) const;
  void Melt();
  Routine FinishAnimation();

  // Both lists go column by column, so that an index modulo three is the row.
  std::vector<Ref<FishPuzzlePart5_3>> parts;
  std::vector<Ref<SceneObject>> positions;
  /// At the end the first fade away and leave the second.
  std::vector<Ref<Sprite>> finishedParts, fishes;

  Ref<FishPuzzlePart5_3> selectedPart;
  bool canMove = true;
};

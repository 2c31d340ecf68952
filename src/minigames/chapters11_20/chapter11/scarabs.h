// Level 11.3: scarabs on a ring of places, dealt at random. Two taps or a drag trade two of them, until each is home.
#pragma once

#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/held.h"

/// Its first child's first child is its selection mark.
class BugsPart11_3 final : public Component {
 public:
  void Select();
  void Deselect();
  void MoveToPosition(Vec3 position);
  /// Degrees about z.
  void MoveRotation(float rot);

 private:
  Routine MoveToPos(Vec3 pos);
  Routine MoveToRot(float rot);
  void SetMark(bool shown);
};

class BugsMiniGame11_3 final : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<BugsMiniGame11_3>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void Pressed(Vec3 position, RayHit hit) override;
  void Holding(Vec3 position) override;
  void Released(Vec3 position, bool isClick, RayHit hit) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

  void SwitchPositions(Ref<BugsPart11_3> part1sel, Ref<BugsPart11_3> part2);
  void EnableMove() { canMoveAgain = true; }
  void CheckGameFinished();

  static inline Instance<BugsMiniGame11_3> instance;

 private:
  void Click(Ref<BugsPart11_3> piece);
  void Drop(Ref<BugsPart11_3> piece);
  void EnableMoveLater();

  Held<BugsPart11_3> tempBlock;
  Ref<BugsPart11_3> selectedBlock;
  FingerDrag drag;
  /// Piece i belongs on place i.
  std::vector<Ref<BugsPart11_3>> allBlocks;
  std::vector<Ref<SceneObject>> startingPositions;
  bool canMoveAgain = true;
  /// The winning trade ends in two glides at once; it finishes once.
  bool finished = false;
};

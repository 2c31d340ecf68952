// PuzzleClassicPart: a piece of a jigsaw. Pieces that have joined form a group, which its main piece moves as one.
#pragma once

#include "engine/core/component.h"

class PuzzleClassicPart : public Component {
 public:
  static void Describe(ClassInfo<PuzzleClassicPart>& info);

  /// `rotateOnClickAngle` is 0 for pieces that do not turn.
  void SetupPiece(int rotateOnClickAngle);
  /// Itself, for a loose piece.
  Ref<PuzzleClassicPart> MainPiece() { return mainPart ? mainPart : this; }

  // These act on the piece's whole group.
  /// Refused whole when it would take the main piece off the table.
  void MoveBy(Vec3 movement);
  void MoveByConnect(Vec3 movement);
  void MoveByLocalPositon(Vec3 movement);
  /// By one step, round the group's middle.
  void Rotate();
  /// Shifts the group by `moveToPosition`, and makes it a part of the group that `newPart` leads.
  void ConnectWithNewPart(Ref<PuzzleClassicPart> newPart, Vec3 moveToPosition);
  void SetSpriteOrder(int order);

  /// Puts this piece alone on its place in the picture.
  void ForceMove() { object->SetLocalPosition(finalLocalPosition); }

  int currentRotationStep = 0;
  Vec3 finalLocalPosition{0};

 private:
  /// The main piece first.
  std::vector<Ref<PuzzleClassicPart>> Members();

  /// Empty for a loose piece and for a main piece.
  Ref<PuzzleClassicPart> mainPart;
  /// Only a main piece has any.
  std::vector<Ref<PuzzleClassicPart>> connectedParts;
  int stepAngle = 0;
  int stepCount = 1;
};

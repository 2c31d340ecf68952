// Level 3.4: a knight, a rook and a bishop to be tapped in order. A lamp lights for each right tap.
#pragma once

#include "minigames/framework/mechanics/held.h"
#include "minigames/framework/mechanics/tap_sequence.h"

class KnightBishopPiece_3_4 : public Component {
 public:
  static void Describe(ClassInfo<KnightBishopPiece_3_4>& info);

  /// 1 is the knight, 2 the rook, 3 the bishop.
  int getPieceID() const { return ID; }
  /// Its first child, if it has any, is hidden while it is pressed.
  void ShowPressed(bool pressed) const;

 private:
  int ID = 0;
};

class KnightBishopController_3_4 : public MiniGameInputController {
 public:
  static void Describe(ClassInfo<KnightBishopController_3_4>& info);
  void Validate() override;
  void OnStart() override { ReportStarted("chess_3_4"); }
  void Pressed(Vec3 position, RayHit hitObject) override;
  void Released(Vec3 position, bool isClick, RayHit releasedObject) override;
  void MiniGameSkipped(const std::string& miniGameId) override;

 private:
  void Tap(int id);
  void Finish();

  TapSequence goodCombination;
  /// One lamp for each step of the order.
  std::vector<Ref<SceneObject>> plocice;
  Held<KnightBishopPiece_3_4> tempPiece;
  bool finished = false;
};

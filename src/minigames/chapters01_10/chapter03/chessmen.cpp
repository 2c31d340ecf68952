/*
 * Checks taps on chess pieces against a set order and shows the progress with lamps. Pressed holds
 * a piece and shows it pressed; Released passes a click's id to Tap and puts the look back. Tap
 * lights the lamp of a right step, or darkens the whole row on a wrong one. Solving and skipping
 * meet in Finish.
 */
#include "minigames/chapters01_10/chapter03/chessmen.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// By piece id, from 1.
constexpr std::array kClickReactions = {"KnightClick", "RookClick", "BishopClick"};
}  // namespace

REGISTER_CLASS(KnightBishopPiece_3_4, Component);
REGISTER_CLASS(KnightBishopController_3_4, MiniGameInputController);

void KnightBishopPiece_3_4::Describe(ClassInfo<KnightBishopPiece_3_4>& info) {
  info.Field("ID", &KnightBishopPiece_3_4::ID);
}

void KnightBishopPiece_3_4::ShowPressed(bool pressed) const {
  if (object->ChildCount() > 0) object->Child(0)->SetActive(!pressed);
}

void KnightBishopController_3_4::Describe(ClassInfo<KnightBishopController_3_4>& info) {
  info.Field("goodCombination", &KnightBishopController_3_4::goodCombination)
      .Field("plocice", &KnightBishopController_3_4::plocice);
}

void KnightBishopController_3_4::Validate() {
  // Tap indexes the lamps by step, so too few would fail in play. Spare lamps are allowed, and a
  // skip lights them too.
  if (plocice.size() < goodCombination.Order().size()) throw ContentError("it takes a lamp for each step");
}

void KnightBishopController_3_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished && tempPiece.Take(hitObject, *this)) tempPiece->ShowPressed(true);
}

void KnightBishopController_3_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (finished || !tempPiece) return;
  if (isClick) Tap(tempPiece->getPieceID());
  tempPiece->ShowPressed(false);
}

void KnightBishopController_3_4::Tap(int id) {
  const TapSequence::Verdict verdict = goodCombination.Tap(id);
  if (verdict == TapSequence::Verdict::Wrong) {
    Puzzle::React("ChessError");
    Puzzle::SetAllActive(plocice, false);
    return;
  }
  // Id 2 raises index 1, RookClick. An id outside 1 to 3 has no reaction of its own but still
  // counts as a step.
  if (id >= 1 && id <= std::ssize(kClickReactions)) Puzzle::React(kClickReactions[id - 1]);
  Puzzle::React("ChessLight");
  // Matched already includes this tap: the first right one gives 1 and lights lamp 0.
  plocice.at(goodCombination.Matched() - 1)->SetActive(true);
  if (verdict != TapSequence::Verdict::Complete) return;
  ReportCompleted();
  Finish();
}

void KnightBishopController_3_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::SetAllActive(plocice, true);
  Finish();
}

void KnightBishopController_3_4::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

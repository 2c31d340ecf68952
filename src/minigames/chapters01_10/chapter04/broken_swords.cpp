#include "minigames/chapters01_10/chapter04/broken_swords.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kCase{.left = -5.5f, .right = 5, .bottom = -5, .top = 5};
/// In world units, on any screen.
constexpr float kSnapReach = 0.75f;
}  // namespace

REGISTER_CLASS(PuzzleSwordPiece_4_4, Component);
REGISTER_CLASS(PuzzleSwords_4_4, MiniGameInputController);

void PuzzleSwordPiece_4_4::Describe(ClassInfo<PuzzleSwordPiece_4_4>& info) {
  info.Field("ID", &PuzzleSwordPiece_4_4::ID);
}

void PuzzleSwordPiece_4_4::Validate() {
  if (!Get<PolygonCollider>()) throw ContentError("a piece of a sword needs a PolygonCollider");
}

void PuzzleSwordPiece_4_4::SetSpriteOrder(int order) const { Puzzle::SetOrder(object, order); }

void PuzzleSwords_4_4::finalPosition::Describe(ClassInfo<finalPosition>& info) {
  info.Field("slotID", &finalPosition::slotID).Field("slot", &finalPosition::slot);
}

void PuzzleSwords_4_4::Describe(ClassInfo<PuzzleSwords_4_4>& info) {
  info.Field("allPieces", &PuzzleSwords_4_4::allPieces)
      .Field("allSlots", &PuzzleSwords_4_4::allSlots)
      .Field("normalObj", &PuzzleSwords_4_4::normalObj)
      .Field("skipObj", &PuzzleSwords_4_4::skipObj);
}

void PuzzleSwords_4_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished || !tempPuzzlePiece.Take(hitObject, *this)) return;
  drag.Begin(tempPuzzlePiece->object, position);
  SetSpriteOrder(tempPuzzlePiece);
  Puzzle::React("puzzlePress");
}

void PuzzleSwords_4_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempPuzzlePiece) drag.Follow(position, kCase, object->Position());
}

void PuzzleSwords_4_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const auto piece = tempPuzzlePiece.LetGo();
  if (finished || !piece) return;
  SetSpriteOrder(piece);
  Drop(piece);
  Puzzle::React("puzzleRelease");
}

void PuzzleSwords_4_4::SetSpriteOrder(Ref<PuzzleSwordPiece_4_4> top) {
  pieces.Raise(top->object);
  pieces.Settle();
}

void PuzzleSwords_4_4::Drop(Ref<PuzzleSwordPiece_4_4> piece) {
  const auto home = std::ranges::find_if(allSlots, [&](const finalPosition& place) {
    return place.slotID == piece->ID && Distance2D(place.slot->Position(), piece->object->Position()) < kSnapReach;
  });
  if (home == allSlots.end()) return;
  piece->object->SetPosition(home->slot->Position());
  pieces.Remove(piece->object);
  piece->TurnOffCollider();
  piece->SetSpriteOrder(home->slotID + 1);
  CheckFinish();
}

void PuzzleSwords_4_4::CheckFinish() {
  if (std::ranges::all_of(allPieces, [](Ref<PuzzleSwordPiece_4_4> piece) { return piece->onPlace(); })) Finish();
}

void PuzzleSwords_4_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

void PuzzleSwords_4_4::Finish() {
  finished = true;
  Puzzle::Finish();
}

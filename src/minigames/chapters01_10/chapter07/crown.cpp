#include "minigames/chapters01_10/chapter07/crown.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kDragArea{.left = -5.5f, .right = 5, .bottom = -5, .top = 5};
constexpr float kSnapDistance = 0.75f;
constexpr int kPlacedOrder = 2;
}  // namespace

REGISTER_CLASS(CrownPuzzlePiece_7_5, Component);
REGISTER_CLASS(CrownPuzzle_7_5, MiniGameInputController);

void CrownPuzzlePiece_7_5::Describe(ClassInfo<CrownPuzzlePiece_7_5>& info) {
  info.Field("ID", &CrownPuzzlePiece_7_5::ID);
}

void CrownPuzzlePiece_7_5::Validate() {
  pc = Get<PolygonCollider>();
  if (!pc) throw ContentError("a piece of the crown needs a PolygonCollider");
}

void CrownPuzzlePiece_7_5::SetSpriteOrder(int index) { Puzzle::SetOrder(object, index); }

void CrownPuzzle_7_5::finalPosition::Describe(ClassInfo<finalPosition>& info) {
  info.Field("slotID", &finalPosition::slotID).Field("slot", &finalPosition::slot);
}

void CrownPuzzle_7_5::Describe(ClassInfo<CrownPuzzle_7_5>& info) {
  info.Field("allPieces", &CrownPuzzle_7_5::allPieces)
      .Field("allSlots", &CrownPuzzle_7_5::allSlots)
      .Field("normalObj", &CrownPuzzle_7_5::normalObj)
      .Field("skipObj", &CrownPuzzle_7_5::skipObj);
}

void CrownPuzzle_7_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished || !tempPuzzlePiece.Take(hitObject, *this)) return;
  drag.Begin(tempPuzzlePiece->object, position);
  SetSpriteOrder(tempPuzzlePiece);
  Puzzle::React("puzzlePress");
}

void CrownPuzzle_7_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempPuzzlePiece) drag.Follow(position, kDragArea, object->Position());
}

void CrownPuzzle_7_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const Ref<CrownPuzzlePiece_7_5> piece = tempPuzzlePiece.LetGo();
  if (finished || !piece) return;
  SetSpriteOrder(piece);
  Drop(piece);
  Puzzle::React("puzzleRelease");
}

void CrownPuzzle_7_5::SetSpriteOrder(Ref<CrownPuzzlePiece_7_5> piece) {
  pieces.Raise(piece->object);
  pieces.Settle();
}

void CrownPuzzle_7_5::Drop(Ref<CrownPuzzlePiece_7_5> piece) {
  const auto place = std::ranges::find_if(allSlots, [piece](const finalPosition& each) {
    return each.slotID == piece->ID && Distance2D(piece->object->Position(), each.slot->Position()) < kSnapDistance;
  });
  if (place == allSlots.end()) return;
  piece->object->SetPosition(place->slot->Position());
  pieces.Remove(piece->object);
  piece->TurnOffCollider();
  piece->SetSpriteOrder(kPlacedOrder);
  CheckFinish();
}

void CrownPuzzle_7_5::CheckFinish() {
  if (std::ranges::all_of(allPieces, [](auto piece) { return piece->onPlace(); })) Finish();
}

void CrownPuzzle_7_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

void CrownPuzzle_7_5::Finish() {
  finished = true;
  Puzzle::Finish();
}

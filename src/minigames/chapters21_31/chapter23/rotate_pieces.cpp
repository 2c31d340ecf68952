/*
 * Drives a board of draggable tiles through the press, hold and release calls of its input base. A
 * press picks a loose tile and brings it to the top, holding moves it, and the release either
 * starts a quarter turn or tries to lock it. Both ways end in Drop, the one place where a tile
 * locks and the win is tested. Tiles that lock leave the shared list pieces, while canClick and
 * rotate turn input away after the finish and during a turn.
 */
#include "minigames/chapters21_31/chapter23/rotate_pieces.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/draw_stack.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kReach = 0.7f;
constexpr float kTurnSeconds = 0.15f;
constexpr int kLowestOrder = 4;
// Below kLowestOrder, so a locked tile lies under the loose ones and cannot cover them.
constexpr int kLockedOrder = 1;
}  // namespace

REGISTER_CLASS(Slot_23_3, Component);
REGISTER_CLASS(Piece_23_3, Component);
REGISTER_CLASS(PuzzleController_23_3, MiniGameInputController);

void Piece_23_3::Describe(ClassInfo<Piece_23_3>& info) {
  info.Field("mySlot", &Piece_23_3::mySlot)
      .Field("startIndex", &Piece_23_3::startIndex)
      .Field("onPos", &Piece_23_3::onPos);
}

void Piece_23_3::OnStart() { drawing = object->Get<Sprite>(); }

void Piece_23_3::SetOnPlace() {
  object->SetPosition(mySlot->Position());
  onPos = true;
}

void PuzzleController_23_3::Describe(ClassInfo<PuzzleController_23_3>& info) {
  info.Field("pieces", &PuzzleController_23_3::pieces)
      .Field("currentPiece", &PuzzleController_23_3::currentPiece)
      .Field("clampBounds", &PuzzleController_23_3::clampBounds)
      .Field("canClick", &PuzzleController_23_3::canClick)
      .Field("normalObj", &PuzzleController_23_3::normalObj)
      .Field("skipObj", &PuzzleController_23_3::skipObj)
      .Field("staticColor", &PuzzleController_23_3::staticColor)
      .Field("rotate", &PuzzleController_23_3::rotate);
}

void PuzzleController_23_3::Validate() {
  if (pieces.empty()) throw ContentError("it takes at least one tile");
  for (const Ref<Piece_23_3> piece : pieces) {
    if (!piece->mySlot) throw ContentError(fmt::format("{} has no slot", piece->object->name));
    // Drop locks a tile only at exactly 0, and Rotate wraps from 3 to 0. A 4 would stand for an
    // upright tile that Drop refuses.
    if (piece->startIndex < 0 || piece->startIndex > 3) throw ContentError("startIndex counts quarter turns, 0 to 3");
  }
  if (!normalObj || !skipObj) throw ContentError("it takes the board as played and the solved one");
}

void PuzzleController_23_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || rotate) return;
  dragStartPosition = position;
  if (!hit) return;
  currentPiece = hit.Get<Piece_23_3>();
  // A locked tile has to be turned away before SetSpriteOrder, which would put it back into pieces
  // and stack it with the loose ones.
  if (!currentPiece || currentPiece->isOnSlot()) return;
  SetSpriteOrder(currentPiece);
  tempStartPosition = currentPiece->object->Position();
  drag.Begin(currentPiece->object, position);
  BlockAnimation("press");
  Puzzle::React("piecePress");
}

void PuzzleController_23_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!canClick || !currentPiece || currentPiece->isOnSlot()) return;
  // The halves reach to either side of the controller: bounds of 10 by 9 allow 5 across and 4.5 up
  // or down.
  const DragBox box = DragBox::Within(clampBounds.x / 2, clampBounds.y / 2);
  clampedPosition = box.Limit(drag.Target(position), object->Position());
  currentPiece->object->SetPosition(clampedPosition);
}

void PuzzleController_23_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick || rotate) return;
  if (currentPiece && !currentPiece->isOnSlot()) {
    if (isClick) {
      Rotate(currentPiece);
    } else {
      Drop(currentPiece);
    }
  }
  currentPiece = {};
  UnblockAnimation("press");
}

void PuzzleController_23_3::Rotate(Ref<Piece_23_3> piece) {
  Puzzle::React("pieceRotate");
  Run(RotateCor(piece));
}

// Takes the tile as a parameter because Released clears currentPiece while the turn still runs.
// The count moves on before the picture does: a tile at 3 becomes 0, turns its last 90 degrees,
// and the Drop at the end can then lock it without a drag if it already lies near its slot.
Routine PuzzleController_23_3::RotateCor(Ref<Piece_23_3> piece) {
  rotate = true;
  piece->Rotate();
  const float end = piece->object->Angle() + 90;
  co_await BusyWith("Rotate", Moves::TurnTo(piece->object, end, kTurnSeconds));
  rotate = false;
  Drop(piece);
}

void PuzzleController_23_3::Drop(Ref<Piece_23_3> piece) {
  Puzzle::React("pieceRelease");
  // Both conditions must hold: a tile 0.5 from its slot with startIndex 1 stays loose, and so does
  // an upright one at 0.7 or more.
  if (Distance2D(piece->object->Position(), piece->mySlot->Position()) >= kReach || piece->startIndex != 0) return;
  piece->Drawing()->color = staticColor;
  Puzzle::SetOrder(piece->object, kLockedOrder);
  piece->SetOnPlace();
  std::erase(pieces, piece);
  if (GameCompleted()) Finish();
}

void PuzzleController_23_3::SetSpriteOrder(Ref<Piece_23_3> piece) {
  std::erase(pieces, piece);
  pieces.push_back(piece);
  FixZOffset();
}

void PuzzleController_23_3::FixZOffset() {
  std::vector<Ref<SceneObject>> objects;
  for (const Ref<Piece_23_3> each : pieces) objects.push_back(each->object);
  DrawStack stack(kLowestOrder);
  stack.Reset(std::move(objects));
  stack.Settle();
}

bool PuzzleController_23_3::GameCompleted() const {
  // The tile just locked has already left pieces, so after the last one the list is empty and
  // all_of gives true. A tile whose data sets onPos from the start stays listed and counts as
  // done.
  return std::ranges::all_of(pieces, [](Ref<Piece_23_3> piece) { return piece->isOnSlot(); });
}

void PuzzleController_23_3::Finish() {
  canClick = false;
  Puzzle::Finish();
  Log::Debug("<color=green>Finished!</color>");
}

void PuzzleController_23_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}

/*
 * Drags jigsaw pieces, turns them by taps and lays them down for good. Both a drag and a tap end
 * in Drop, which decides whether the piece fits; a tap gets there through RotatePiece, which first
 * waits for the quarter turn and keeps `rotating` on meanwhile. A laid piece has its collider
 * switched off, which also serves as the record that it is placed: CheckFinish ends the level once
 * no piece has an active collider.
 */
#include "minigames/chapters21_31/chapter29/turning_jigsaw.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kTurnSeconds = 0.15;
constexpr float kQuarter = 90;
/// Upright is within this many degrees either way.
constexpr float kUprightWithin = 5;
constexpr int kLaidOrder = 1;
/// Where a piece may be dragged, in the jigsaw's own units, on any screen.
constexpr float kLeft = -6, kRight = 5.5f, kBottom = -5, kTop = 5.5f;
}  // namespace

REGISTER_CLASS(PuzzlePiece_29_3, Component);
REGISTER_CLASS(PuzzleController_29_3, MiniGameInputController);

void PuzzlePiece_29_3::Describe(ClassInfo<PuzzlePiece_29_3>& info) {
  info.Field("ID", &PuzzlePiece_29_3::ID).Field("sr", &PuzzlePiece_29_3::sr);
}

void PuzzlePiece_29_3::Validate() {
  if (!sr) throw ContentError("a jigsaw piece needs its picture");
}

void PuzzlePiece_29_3::OnStart() { myCol = Get<Collider>(); }

void PuzzlePiece_29_3::DisableCol() {
  if (myCol) myCol->SetEnabled(false);
}

// Also false until OnStart has fetched the collider.
bool PuzzlePiece_29_3::isColActive() const { return myCol && myCol->IsEnabled(); }

void PuzzleController_29_3::Describe(ClassInfo<PuzzleController_29_3>& info) {
  info.Field("normalObj", &PuzzleController_29_3::normalObj)
      .Field("skipOb", &PuzzleController_29_3::skipOb)
      .Field("allPieces", &PuzzleController_29_3::allPieces)
      .Field("finalPositions", &PuzzleController_29_3::finalPositions)
      .Field("distance", &PuzzleController_29_3::distance)
      .Field("finished", &PuzzleController_29_3::finished)
      .Field("rotating", &PuzzleController_29_3::rotating);
}

void PuzzleController_29_3::Validate() {
  if (allPieces.empty()) throw ContentError("the jigsaw needs its pieces");
  if (!normalObj || !skipOb) throw ContentError("the jigsaw needs its normalObj and skipOb");
  for (const auto piece : allPieces) {
    // Drop looks up the place with at(), which throws on a number out of range, so such a number
    // is refused here.
    if (piece->ID < 0 || piece->ID >= std::ssize(finalPositions))
      throw ContentError(fmt::format("the jigsaw has no place {} for {}", piece->ID, piece->object->Path()));
    // Without a collider a piece would count as laid from the start.
    if (!piece->object->Get<Collider>()) throw ContentError("a jigsaw piece needs a collider");
  }
}

void PuzzleController_29_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || rotating) return;
  tempPiece = hit.Get<PuzzlePiece_29_3>();
  dragStartPosition = position;
  if (!tempPiece) return;
  Puzzle::React("puzzlePress");
  BlockAnimation("press");
  SetSpriteOrder(tempPiece);
  // Holding adds the finger's whole way since the press to this position, so rounding does not
  // build up from step to step.
  tempStartPosition = tempPiece->object->LocalPosition();
}

void PuzzleController_29_3::SetSpriteOrder(Ref<PuzzlePiece_29_3> setOnTopPiece) {
  piecesList.Raise(setOnTopPiece->object);
  piecesList.Settle();
}

void PuzzleController_29_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || rotating || !tempPiece) return;
  // The finger's way, in the jigsaw's own units, so that the piece stays under it on a smaller board.
  const Ref<SceneObject> board = tempPiece->object->Parent();
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  // Converting two points and subtracting them cancels the board's own position and leaves its
  // scale and rotation. On a board at half size, one world unit of travel becomes two local units.
  const Vec3 way = board ? board->ToLocal(board->Position() + travel) - board->ToLocal(board->Position()) : travel;
  // The sum is clamped, not the finger's way: a start of 4 and a way of 3 stop at 5.5, and the
  // piece leaves the edge only when the finger has come back far enough. Depth is not clamped.
  clampedPosition = Vec3(Clamp(tempStartPosition.x + way.x, kLeft, kRight),
                         Clamp(tempStartPosition.y + way.y, kBottom, kTop), tempStartPosition.z + way.z);
  tempPiece->object->SetLocalPosition(clampedPosition);
}

void PuzzleController_29_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || rotating || !tempPiece) return;
  Puzzle::React("puzzleRelease");
  if (isClick) {
    // RotatePiece calls Drop itself when the turn is over, so it is not called here.
    Run(RotatePiece(tempPiece));
  } else {
    Drop(tempPiece);
  }
  UnblockAnimation("press");
  tempPiece = nullptr;
}

Routine PuzzleController_29_3::RotatePiece(Ref<PuzzlePiece_29_3> dominaPiece) {
  rotating = true;
  co_await BusyWith("RotatePiece", Moves::TurnBy(dominaPiece->object, kQuarter, kTurnSeconds));
  // Wrapped so that repeated quarter turns do not pile up in the angle.
  dominaPiece->object->SetLocalAngle(WrapAngle(dominaPiece->object->LocalAngle()));
  rotating = false;
  // A piece that already lies over its place, but sideways, can thus be laid by the tap that sets
  // it upright.
  Drop(dominaPiece);
}

void PuzzleController_29_3::Drop(Ref<PuzzlePiece_29_3> dropPiece) {
  const Ref<SceneObject> slot = finalPositions.at(dropPiece->ID);
  // Both tests must pass; otherwise the piece stays where it is, still loose and free to be picked
  // up. A piece at exactly `distance` is too far.
  if (Distance2D(dropPiece->object->Position(), slot->Position()) >= distance || !CheckRot(*dropPiece)) return;
  dropPiece->object->SetPosition(slot->Position());
  // It leaves the pile first, so that raising other pieces no longer concerns it and the order set
  // below stays.
  piecesList.Remove(dropPiece->object);
  // Must come before CheckFinish, or this piece would still count as loose.
  dropPiece->DisableCol();
  dropPiece->sr->order = kLaidOrder;
  CheckFinish();
}

bool PuzzleController_29_3::CheckRot(const PuzzlePiece_29_3& tempPiece) {
  // The difference is taken the short way round, so 357 degrees is 3 off and upright, while 90 is
  // not.
  return std::abs(AngleDelta(0, tempPiece.object->Angle())) < kUprightWithin;
}

void PuzzleController_29_3::CheckFinish() {
  if (std::ranges::none_of(allPieces, [](const auto piece) { return piece->isColActive(); })) Finish();
}

void PuzzleController_29_3::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void PuzzleController_29_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  skipOb->SetActive(true);
  normalObj->SetActive(false);
  Finish();
}

/*
 * Runs two separate drag games. In the first, shards are dragged over a table, and each release
 * checks whether all of them lie near their places; if so, or on a skip, Finish sets finished and
 * every shard glides home by its own routine. In the second, a held thing is pushed about within
 * fixed limits, with nothing to solve.
 */
#include "minigames/chapters11_20/chapter20/mirror.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kTable = DragBox::Within(6, 5);
/// The pushed thing's limits in its parent, on any screen.
constexpr float kMoveLeft = -3.65f, kMoveRight = 1.2f, kMoveBottom = -5.8f, kMoveTop = -1.1f;
}  // namespace

REGISTER_CLASS(OgledaloPiece_20_2, Component);
REGISTER_CLASS(OgledaloController_20_2, MiniGameInputController);
REGISTER_CLASS(OgledaloMovePiece_20_2, Component);
REGISTER_CLASS(OgledaloMove_20_2, MiniGameInputController);

void OgledaloPiece_20_2::Describe(ClassInfo<OgledaloPiece_20_2>& info) {
  info.Field("finishPos", &OgledaloPiece_20_2::finishPos)
      .Field("distance", &OgledaloPiece_20_2::distance)
      .Field("time", &OgledaloPiece_20_2::time)
      .Operation("Finish", &OgledaloPiece_20_2::Finish)
      .Operation("SetSpriteOrder", &OgledaloPiece_20_2::SetSpriteOrder);
}

void OgledaloPiece_20_2::Validate() {
  if (!finishPos) throw ContentError("a shard needs its place, finishPos");
}

void OgledaloPiece_20_2::OnDisable() {
  // A shard switched off in mid glide is put at its place at once; exchange clears the flag, so a
  // later switch-off leaves it alone.
  if (std::exchange(gliding, false)) object->SetPosition(finishPos->Position());
}

bool OgledaloPiece_20_2::isCloseToFinishPos() const {
  // Depth is left out, and the limit itself is outside: with distance at 0.5, a shard exactly 0.5
  // away is not close yet.
  return Distance2D(object->Position(), finishPos->Position()) < distance;
}

Routine OgledaloPiece_20_2::GoToFinalPos() {
  gliding = true;
  const Vec3 from = object->Position();
  // The start is fixed, but finishPos is read anew at each step, so the glide follows a place that
  // moves meanwhile.
  co_await Timed(time, [&](float t) { object->SetPosition(Lerp(from, finishPos->Position(), t)); });
  gliding = false;
}

void OgledaloPiece_20_2::Finish() { Run(GoToFinalPos()); }

void OgledaloPiece_20_2::SetSpriteOrder(int index) { Puzzle::SetOrder(object, index); }

void OgledaloController_20_2::Describe(ClassInfo<OgledaloController_20_2>& info) {
  info.Field("ogledaloPieces", &OgledaloController_20_2::ogledaloPieces);
}

void OgledaloController_20_2::Validate() {
  if (ogledaloPieces.empty()) throw ContentError("the mirror needs its shards");
}

void OgledaloController_20_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !tempOgledaloPiece.Take(hit)) return;
  Puzzle::React("glassPress");
  drag.Begin(tempOgledaloPiece->object, position);
  SetSpriteOrder(tempOgledaloPiece);
  BlockAnimation("press");
}

void OgledaloController_20_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempOgledaloPiece) drag.Follow(position, kTable, object->Position());
}

void OgledaloController_20_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempOgledaloPiece.LetGo()) return;
  Puzzle::React("glassRelease");
  // The stack is settled before the check, since a finishing drop starts the glides and Settle
  // would then work on shards already under way.
  FixZPositions();
  CheckFinish();
}

void OgledaloController_20_2::SetSpriteOrder(Ref<OgledaloPiece_20_2> setOnTopPiece) {
  piecesList.Raise(setOnTopPiece->object);
}

void OgledaloController_20_2::FixZPositions() { piecesList.Settle(); }

void OgledaloController_20_2::CheckFinish() {
  // Every shard counts on each release, not just the one let go, so the order of placing does not
  // matter and a shard moved away again holds up the finish.
  if (!std::ranges::all_of(ogledaloPieces, [](Ref<OgledaloPiece_20_2> piece) { return piece->isCloseToFinishPos(); })) {
    return;
  }
  ReportCompleted();
  Finish();
}

void OgledaloController_20_2::Finish() {
  Log::Info("<color=green>Finished</color>");
  finished = true;
  // Being near is enough to solve the mirror, so each shard still has to glide the rest; after a
  // skip it may start from far off.
  for (const Ref<OgledaloPiece_20_2> piece : ogledaloPieces) piece->Finish();
  Puzzle::Finish();
}

void OgledaloController_20_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void OgledaloMove_20_2::Describe(ClassInfo<OgledaloMove_20_2>& /*info*/) {}

void OgledaloMove_20_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!tempOgledaloPiece.Take(hit)) return;
  drag.Begin(tempOgledaloPiece->object, position);
  tempStartPosition = tempOgledaloPiece->object->LocalPosition();
  Puzzle::React("ogledaloMovePress");
  BlockAnimation("press");
}

void OgledaloMove_20_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!tempOgledaloPiece) return;
  const Vec3 travel = drag.Travel(position);
  // Worked out from where the press began and not from the last step, so pushing past a limit
  // builds up nothing: from x = 0, a travel of 2 stops at 1.2, and a travel back to 1 gives 1.
  // Depth has no limit.
  tempOgledaloPiece->object->SetLocalPosition({std::clamp(tempStartPosition.x + travel.x, kMoveLeft, kMoveRight),
                                               std::clamp(tempStartPosition.y + travel.y, kMoveBottom, kMoveTop),
                                               tempStartPosition.z + travel.z});
}

void OgledaloMove_20_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  Puzzle::React("ogledaloMoveRelease");
  tempOgledaloPiece.LetGo();
}

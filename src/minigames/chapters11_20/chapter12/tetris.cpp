/*
 * Turns finger input into dragged shapes and tests the solution when a shape is let go. The press
 * picks the shape under the finger and raises it, holding moves it, and the release settles the
 * draw stack before the points are counted. The count runs from the points to the shapes: a
 * trigger looks for a shape in its small circle and adds one to it, and the controller then
 * compares the sums with the solution. Once `finished` is set, input moves nothing more.
 */
#include "minigames/chapters11_20/chapter12/tetris.h"

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr DragBox kBox = DragBox::Within(6, 5);
}  // namespace

REGISTER_CLASS(TetrisPuzzlePiece_12_3, Component);
REGISTER_CLASS(TetrisPuzzleTrigger_12_3, Component);
REGISTER_CLASS(TetrisPuzzleController_12_3, MiniGameInputController);

void TetrisPuzzlePiece_12_3::Describe(ClassInfo<TetrisPuzzlePiece_12_3>& info) {
  info.Field("triggerCount", &TetrisPuzzlePiece_12_3::triggerCount)
      .Field("finalCount", &TetrisPuzzlePiece_12_3::finalCount);
}

void TetrisPuzzlePiece_12_3::OnStart() { puzzleSprite = Get<Sprite>(); }

void TetrisPuzzleTrigger_12_3::Describe(ClassInfo<TetrisPuzzleTrigger_12_3>& info) {
  info.Field("colliders", &TetrisPuzzleTrigger_12_3::colliders);
}

// Only adds, so the caller must zero the counts of the shapes first. Where two shapes overlap on
// the point, the one that the query lists first gets it, and the return keeps the other from
// counting too.
void TetrisPuzzleTrigger_12_3::CheckTrigger() {
  colliders = Physics::AllInCircle(object->Position(), kRadius);
  for (const Ref<Collider> collider : colliders) {
    if (const auto piece = collider->Get<TetrisPuzzlePiece_12_3>()) {
      ++piece->triggerCount;
      return;
    }
  }
}

void TetrisPuzzleController_12_3::Describe(ClassInfo<TetrisPuzzleController_12_3>& info) {
  info.Field("pieces", &TetrisPuzzleController_12_3::pieces)
      .Field("triggers", &TetrisPuzzleController_12_3::triggers)
      .Field("skipObj", &TetrisPuzzleController_12_3::skipObj);
}

void TetrisPuzzleController_12_3::Validate() {
  if (pieces.empty() || triggers.empty()) throw ContentError("it takes shapes and the points that they cover");
  // A point adds to at most one shape, so with equal totals a match on all shapes leaves no point
  // bare: shapes of 4, 4 and 3 points need 11 triggers.
  int covered = 0;
  for (const auto& piece : pieces) covered += piece->finalCount;
  if (covered != static_cast<int>(triggers.size())) throw ContentError("the shapes cover every point once");
}

void TetrisPuzzleController_12_3::OnStart() { ReportStarted("tetris_12_3"); }

void TetrisPuzzleController_12_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempTetrisPiece = hit.Get<TetrisPuzzlePiece_12_3>();
  if (!tempTetrisPiece) return;
  BlockAnimation("press");
  drag.Begin(tempTetrisPiece->object, position);
  SetSpriteOrder(tempTetrisPiece);
  Puzzle::React("PuzzlePiecePress");
}

void TetrisPuzzleController_12_3::SetSpriteOrder(Ref<TetrisPuzzlePiece_12_3> setOnTopPiece) {
  piecesList.Raise(setOnTopPiece->object);
}

void TetrisPuzzleController_12_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempTetrisPiece) return;
  drag.Follow(position, kBox, object->Position());
  clampedPostion = tempTetrisPiece->object->Position();
}

void TetrisPuzzleController_12_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempTetrisPiece) return;
  Puzzle::React("PuzzlePieceRelease");
  FixZPositions();
  CheckFinish();
  UnblockAnimation("press");
}

void TetrisPuzzleController_12_3::FixZPositions() { piecesList.Settle(); }

void TetrisPuzzleController_12_3::CheckFinish() {
  // Counts left from the last release would add up with the new ones.
  for (const auto& piece : pieces) piece->triggerCount = 0;
  for (const auto& trigger : triggers) trigger->CheckTrigger();
  // Equality, not a minimum: a shape on 5 points that should cover 4 fails.
  if (!std::ranges::all_of(pieces, [](const auto& piece) { return piece->triggerCount == piece->finalCount; })) return;
  ReportCompleted();
  Finish();
}

void TetrisPuzzleController_12_3::Finish() {
  Log::Info("<color=green>Minigame finished!</color>");
  finished = true;
  Puzzle::Finish();
}

// Finishes without a count of the points and without reporting completion.
void TetrisPuzzleController_12_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  skipObj->SetActive(true);
  Finish();
  object->SetActive(false);
}

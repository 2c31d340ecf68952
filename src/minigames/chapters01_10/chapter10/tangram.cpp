/*
 * Judges a puzzle of freely laid pieces by their trigger points, with no fixed spots. The puzzle
 * is solved when as many points have entered the controller's trigger as the pieces have in total,
 * and none of them lies on another piece. A drag is checked when the finger lifts, a tap only when
 * its turn has ended.
 */
#include "minigames/chapters01_10/chapter10/tangram.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
// Small enough for the circle to act as a single point.
constexpr float kPointRadius = 0.01f;
constexpr float kTurnSeconds = 0.09f;
constexpr DragBox kTable = DragBox::Within(6, 5);
}  // namespace

REGISTER_CLASS(TrianglePuzzleTrigger_10_2, Component);
REGISTER_CLASS(TrianglePuzzlePiece_10_2, Component);
REGISTER_CLASS(TrianglePuzzleController_10_2, PaperPuzzle);

void TrianglePuzzleTrigger_10_2::Describe(ClassInfo<TrianglePuzzleTrigger_10_2>& info) {
  info.Field("myPiece", &TrianglePuzzleTrigger_10_2::myPiece);
}

bool TrianglePuzzleTrigger_10_2::isTouchingOtherPiece() const {
  return std::ranges::any_of(Physics::AllInCircle(object->Position(), kPointRadius), [&](Ref<Collider> collider) {
    const auto piece = collider->Get<TrianglePuzzlePiece_10_2>();
    // A point may overlap the piece it belongs to, so that one does not count.
    return piece && piece != myPiece;
  });
}

void TrianglePuzzlePiece_10_2::Describe(ClassInfo<TrianglePuzzlePiece_10_2>& info) {
  info.Field("triggerPoints", &TrianglePuzzlePiece_10_2::triggerPoints);
}

bool TrianglePuzzlePiece_10_2::allTriggersGood() const {
  return std::ranges::none_of(triggerPoints, [](auto point) { return point->isTouchingOtherPiece(); });
}

void TrianglePuzzleController_10_2::Describe(ClassInfo<TrianglePuzzleController_10_2>& info) {
  info.Field("pieces", &TrianglePuzzleController_10_2::pieces).Field("isFish", &TrianglePuzzleController_10_2::isFish);
}

void TrianglePuzzleController_10_2::OnStart() {
  // CheckFinish compares this sum with the points that have entered: pieces with 3 and 4 points
  // need 7.
  for (const auto piece : pieces) numberOfTriggers += piece->triggerPoints.size();
  ReportStarted(isFish ? "fish_10_2" : "camel_10_2");
}

void TrianglePuzzleController_10_2::OnTriggerEnter(Ref<Collider> other) {
  const bool isPoint = other->object->name.find("posTrigger") != std::string::npos;
  // Each collider goes in once, as a duplicate would throw off the count in CheckFinish.
  if (isPoint && std::ranges::count(allTriggers, other) == 0) allTriggers.push_back(other);
}

void TrianglePuzzleController_10_2::Pressed(Vec3 position, RayHit hitObject) {
  PaperPuzzle::Pressed(position, hitObject);
  if (!TakesInput() || !tempTrianglePiece.Take(hitObject, *this)) return;
  piecesList.Raise(tempTrianglePiece->object);
  drag.Begin(tempTrianglePiece->object, position);
  Puzzle::React("PuzzlePiecePress");
}

void TrianglePuzzleController_10_2::Holding(Vec3 position) {
  PaperPuzzle::Holding(position);
  if (TakesInput() && tempTrianglePiece) drag.Follow(position, kTable, object->Position());
}

void TrianglePuzzleController_10_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  PaperPuzzle::Released(position, isClick, releasedObject);
  if (!TakesInput() || !tempTrianglePiece) return;
  if (isClick) {
    Run(BusyWith("RotatePiece", RotatePiece(tempTrianglePiece->object)));
    // The finish is not checked yet, as the piece is still turning; RotatePiece settles the stack
    // and checks at its end.
    return;
  }
  Puzzle::React("PuzzlePieceRelease");
  piecesList.Settle();
  CheckFinish();
}

Routine TrianglePuzzleController_10_2::RotatePiece(Ref<SceneObject> piece) {
  Puzzle::React("PuzzlePieceRotate");
  rotating = true;
  co_await Moves::TurnBy(piece, kTurnDegrees, kTurnSeconds);
  rotating = false;
  piecesList.Settle();
  CheckFinish();
}

void TrianglePuzzleController_10_2::CheckFinish() {
  // The count comes first, so the physics queries run only once it matches.
  if (allTriggers.size() != numberOfTriggers) return;
  if (!std::ranges::all_of(pieces, [](auto piece) { return piece->allTriggersGood(); })) return;
  ReportCompleted();
  Finish();
}

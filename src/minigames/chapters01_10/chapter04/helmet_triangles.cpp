/*
 * Runs a sliding puzzle in which a tapped triangle trades places with the free tile. A press takes
 * the triangle, and a click release tests it against the probes and starts the slide, which swaps
 * the place numbers and then checks for the win. `movingPiece` keeps slides from overlapping, and
 * `finished` ends play after a win or a skip.
 */
#include "minigames/chapters01_10/chapter04/helmet_triangles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kProbeRadius = 0.05f;
}  // namespace

REGISTER_CLASS(TriangleHelmetsPiece_4_5, Component);
REGISTER_CLASS(TriangleHelmets_4_5, MiniGameInputController);

void TriangleHelmetsPiece_4_5::Describe(ClassInfo<TriangleHelmetsPiece_4_5>& info) {
  info.Field("currentPosID", &TriangleHelmetsPiece_4_5::currentPosID)
      .Field("finalID", &TriangleHelmetsPiece_4_5::finalID);
}

void TriangleHelmets_4_5::Describe(ClassInfo<TriangleHelmets_4_5>& info) {
  info.Field("allPieces", &TriangleHelmets_4_5::allPieces)
      .Field("triggerPoints", &TriangleHelmets_4_5::triggerPoints)
      .Field("freeTile", &TriangleHelmets_4_5::freeTile)
      .Field("freeTileID", &TriangleHelmets_4_5::freeTileID)
      .Field("normalPuzzle", &TriangleHelmets_4_5::normalPuzzle)
      .Field("skipPuzzle", &TriangleHelmets_4_5::skipPuzzle)
      .Field("time", &TriangleHelmets_4_5::time);
}

void TriangleHelmets_4_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished) tempTriangle.Take(hitObject, *this);
}

void TriangleHelmets_4_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // A second slide during the first would take its target from a free tile that is still moving.
  if (finished || !tempTriangle || !isClick || movingPiece) return;
  if (isTriangleClose(tempTriangle)) Run(moveTriangle(tempTriangle));
}

// The triangle is a neighbour if its collider touches the small circle around at least one probe.
bool TriangleHelmets_4_5::isTriangleClose(Ref<TriangleHelmetsPiece_4_5> triangle) const {
  for (const auto probe : triggerPoints) {
    for (const auto collider : Physics::AllInCircle(probe->Position(), kProbeRadius)) {
      if (collider->object == triangle->object) return true;
    }
  }
  return false;
}

Routine TriangleHelmets_4_5::moveTriangle(Ref<TriangleHelmetsPiece_4_5> triangle) {
  movingPiece = true;
  BlockAnimation("moveTriangle");
  Puzzle::React("triangleClick");
  // The numbers change before the tiles move, so `isOnPlace` already answers for the new place
  // during the slide. The win check waits until the slide is over.
  std::swap(triangle->currentPosID, freeTileID);
  // Both ends are stored first, because the slide moves the two objects that they are read from.
  const Vec3 from = triangle->object->Position(), to = freeTile->Position();
  co_await Timed(time, [&](float t) {
    triangle->object->SetPosition(Lerp(from, to, t));
    // The free tile travels the other way and ends where the triangle began, which is the new gap.
    freeTile->SetPosition(Lerp(to, from, t));
  });
  movingPiece = false;
  CheckFinish();
  UnblockAnimation("moveTriangle");
}

void TriangleHelmets_4_5::CheckFinish() {
  if (!std::ranges::all_of(allPieces, [](Ref<TriangleHelmetsPiece_4_5> piece) { return piece->isOnPlace(); })) return;
  ReportCompleted();
  Finish();
}

// The place numbers stay unsorted after a skip; the board is swapped for the sorted one instead.
void TriangleHelmets_4_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::React("triangleClick");
  normalPuzzle->SetActive(false);
  skipPuzzle->SetActive(true);
  Finish();
}

void TriangleHelmets_4_5::Finish() {
  Puzzle::Finish();
  finished = true;
}

/*
 * Slides a tapped tile into the free place and tests the board after the slide. The release hands
 * the tile to MovePiece, which asks NextToFreePlace and, if the free place is in reach, swaps the
 * ids at once and the positions over time. The ids alone decide the finish. `movingPiece` keeps
 * out a second slide, and `finished` stops input.
 */
#include "minigames/chapters11_20/chapter14/board_tiles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How far a tile looks for the free place, from its centre.
constexpr float kReach = 1;
}  // namespace

REGISTER_CLASS(PlociceClick_14_4, Component);
REGISTER_CLASS(PlociceController_14_4, MiniGameInputController);

void PlociceClick_14_4::Describe(ClassInfo<PlociceClick_14_4>& info) {
  info.Field("id", &PlociceClick_14_4::id)
      .Field("finalID", &PlociceClick_14_4::finalID)
      .Field("empty", &PlociceClick_14_4::empty);
}

void PlociceController_14_4::Describe(ClassInfo<PlociceController_14_4>& info) {
  info.Field("allPlocice", &PlociceController_14_4::allPlocice)
      .Field("emptyPiece", &PlociceController_14_4::emptyPiece)
      .Field("angles", &PlociceController_14_4::angles)
      .Field("puzzleObj", &PlociceController_14_4::puzzleObj)
      .Field("finishedPuzzleObj", &PlociceController_14_4::finishedPuzzleObj)
      .Field("time", &PlociceController_14_4::time);
}

void PlociceController_14_4::Validate() {
  // NextToFreePlace looks for the `empty` flag while MovePiece swaps with `emptyPiece`, so both
  // must mean the same tile.
  if (!emptyPiece || !emptyPiece->empty) throw ContentError("emptyPiece is the tile whose empty is true");
  if (angles.empty()) throw ContentError("a tile needs at least one direction in which to look for the free place");
  if (std::ranges::any_of(angles, [](Vec2 direction) { return direction == Vec2(0); }))
    throw ContentError("a direction of angles has no length");
  // A test of all tiles holds for an empty list, so the first move would finish the puzzle.
  if (allPlocice.empty()) throw ContentError("allPlocice lists the tiles that must be on their places");
  if (!puzzleObj || !finishedPuzzleObj) throw ContentError("a skip hides puzzleObj and shows finishedPuzzleObj");
}

void PlociceController_14_4::OnStart() { ReportStarted("puzzle_board_14_4"); }

void PlociceController_14_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempPlociceClick.Take(hit, *this);
}

void PlociceController_14_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const Ref<PlociceClick_14_4> tile = tempPlociceClick.LetGo();
  if (!tile) return;
  // A second slide during the first would head for the same free place, which gets its new
  // position only at the end.
  if (isClick && !movingPiece && !tile->empty) Run(MovePiece(tile));
  UnblockAnimation("press");
}

bool PlociceController_14_4::NextToFreePlace(Ref<PlociceClick_14_4> tile) const {
  const Vec2 from(tile->object->Position());
  for (const Vec2 direction : angles) {
    // The search goes on past other hits, so a collider in front, such as the tile's own, does not
    // hide the free place.
    for (const RayHit& hit : Physics::CastRay(from, direction, kReach)) {
      Log::Debug("{}", hit.Object()->name);
      if (const auto other = hit.Get<PlociceClick_14_4>(); other && other->empty) return true;
    }
  }
  return false;
}

Routine PlociceController_14_4::MovePiece(Ref<PlociceClick_14_4> tile) {
  // Leaves before the block is set, so there is nothing to undo.
  if (!NextToFreePlace(tile)) co_return;
  BlockAnimation("MovePiece");
  Puzzle::React("MovePiece");
  movingPiece = true;
  // Only `id` travels: a tile with id 3 and finalID 2 that moves into the free place with id 2 is
  // then at home, and the free place has id 3.
  std::swap(tile->id, emptyPiece->id);
  const Vec3 from = tile->object->Position();
  const Vec3 to = emptyPiece->object->Position();
  co_await Timed(time, [&](float t) { tile->object->SetPosition(Lerp(from, to, t)); });
  tile->object->SetPosition(to);
  emptyPiece->object->SetPosition(from);
  movingPiece = false;
  UnblockAnimation("MovePiece");
  // Last, as the finish hides this routine's object.
  CheckFinish();
}

void PlociceController_14_4::CheckFinish() {
  if (!std::ranges::all_of(allPlocice, [](Ref<PlociceClick_14_4> tile) { return tile->onPlace(); })) return;
  ReportCompleted();
  Finish();
}

void PlociceController_14_4::Finish() {
  Log::Debug("<color=green>FINISHED!</color>");
  finished = true;
  Puzzle::Finish();
}

// Leaves the ids as they are and reports no completion.
void PlociceController_14_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  puzzleObj->SetActive(false);
  finishedPuzzleObj->SetActive(true);
  Finish();
}

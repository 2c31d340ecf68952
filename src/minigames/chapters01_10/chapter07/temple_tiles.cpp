/*
 * Runs two tile boards: one where a tile slides into a free place, and one where a tap turns a
 * ring of six tiles. Both find tiles by probing the physics scene at marker objects, animate them
 * in a routine, and keep a logical place number on each tile beside its position. Position and
 * number must change together, since only the numbers decide whether a board is solved. A flag on
 * each board refuses a new move while one is running.
 */
#include "minigames/chapters01_10/chapter07/temple_tiles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {

constexpr float kProbeRadius = 0.05f;
constexpr size_t kRingSize = 6;

template <class Tile>
std::vector<Ref<Tile>> TilesAt(Ref<SceneObject> probe) {
  std::vector<Ref<Tile>> tiles;
  // Colliders without the wanted tile component are skipped, so other objects near a probe do no
  // harm. A probe that finds nothing gives an empty list.
  for (const Ref<Collider> area : Physics::AllInCircle(probe->Position(), kProbeRadius)) {
    if (const Ref<Tile> tile = area->Get<Tile>()) tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

REGISTER_CLASS(PlociceTemplePiece_7_2, Component);
REGISTER_CLASS(PlociceTemple_7_2, MiniGameInputController);
REGISTER_CLASS(PlociceRotatePiece_7_3, Component);
REGISTER_CLASS(PlociceRotateClick_7_3, Component);
REGISTER_CLASS(PlociceRotate_7_3, MiniGameInputController);

// The calendar.

void PlociceTemplePiece_7_2::Describe(ClassInfo<PlociceTemplePiece_7_2>& info) {
  info.Field("currentPosID", &PlociceTemplePiece_7_2::currentPosID).Field("finalID", &PlociceTemplePiece_7_2::finalID);
}

void PlociceTemple_7_2::Describe(ClassInfo<PlociceTemple_7_2>& info) {
  info.Field("allPieces", &PlociceTemple_7_2::allPieces)
      .Field("triggerPoints", &PlociceTemple_7_2::triggerPoints)
      .Field("freeTile", &PlociceTemple_7_2::freeTile)
      .Field("normalPuzzle", &PlociceTemple_7_2::normalPuzzle)
      .Field("skipPuzzle", &PlociceTemple_7_2::skipPuzzle)
      .Field("freeTileID", &PlociceTemple_7_2::freeTileID)
      .Field("time", &PlociceTemple_7_2::time);
}

void PlociceTemple_7_2::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished) tempPlocica.Take(hitObject, *this);
}

void PlociceTemple_7_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // The tile is let go whatever follows, so a drag, or a tap during a slide, leaves nothing held
  // for the next press.
  const Ref<PlociceTemplePiece_7_2> tile = tempPlocica.LetGo();
  if (!finished && tile && isClick && !movingPiece && isPieceClose(tile)) Run(movePiece(tile));
}

// Being a neighbour is not worked out from the place numbers: the tile must lie under one of the
// trigger points, wherever those are at this moment.
bool PlociceTemple_7_2::isPieceClose(Ref<PlociceTemplePiece_7_2> tile) const {
  return std::ranges::any_of(triggerPoints, [tile](Ref<SceneObject> probe) {
    return std::ranges::count(TilesAt<PlociceTemplePiece_7_2>(probe), tile) > 0;
  });
}

Routine PlociceTemple_7_2::movePiece(Ref<PlociceTemplePiece_7_2> tile) {
  BlockAnimation("movePiece");
  movingPiece = true;
  Puzzle::React("pieceClick");
  // The tile takes over the free number and leaves its own behind: tile 4 with free place 9
  // becomes tile 9 with free place 4. The win is still tested only after the slide.
  std::swap(tile->currentPosID, freeTileID);
  // Both ends are stored first, because the tile and the free marker move during the slide and can
  // no longer serve as its fixed ends.
  const Vec3 from = tile->object->Position(), to = freeTile->Position();
  co_await Timed(time, [&](float t) {
    tile->object->SetPosition(Lerp(from, to, t));
    freeTile->SetPosition(Lerp(to, from, t));
  });
  movingPiece = false;
  CheckFinish();
  UnblockAnimation("movePiece");
}

void PlociceTemple_7_2::CheckFinish() {
  // Only the tiles are compared; the number of the free place plays no part.
  if (!std::ranges::all_of(allPieces, [](auto tile) { return tile->isOnPlace(); })) return;
  ReportCompleted();
  Finish();
}

void PlociceTemple_7_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::React("pieceClick");
  normalPuzzle->SetActive(false);
  skipPuzzle->SetActive(true);
  Finish();
}

void PlociceTemple_7_2::Finish() {
  Puzzle::Finish();
  finished = true;
}

// The pool floor.

void PlociceRotatePiece_7_3::Describe(ClassInfo<PlociceRotatePiece_7_3>& info) {
  info.Field("posID", &PlociceRotatePiece_7_3::posID)
      .Field("finalID", &PlociceRotatePiece_7_3::finalID)
      .Field("redPiece", &PlociceRotatePiece_7_3::redPiece);
}

void PlociceRotateClick_7_3::Describe(ClassInfo<PlociceRotateClick_7_3>& info) {
  info.Field("triggers", &PlociceRotateClick_7_3::triggers);
}

PlociceRotateClick_7_3::Ring PlociceRotateClick_7_3::getTriggerPieces() const {
  Ring ring;
  for (const Ref<SceneObject> probe : triggers) {
    // The ring follows the order of `triggers`, which therefore sets the turning direction. An
    // empty probe adds no entry, so a gap makes the ring too short and `RotatePieces` turns it
    // down.
    if (const Ring found = TilesAt<PlociceRotatePiece_7_3>(probe); !found.empty()) ring.push_back(found.front());
  }
  return ring;
}

void PlociceRotate_7_3::Describe(ClassInfo<PlociceRotate_7_3>& info) {
  info.Field("normalObj", &PlociceRotate_7_3::normalObj)
      .Field("skipObj", &PlociceRotate_7_3::skipObj)
      .Field("allPieces", &PlociceRotate_7_3::allPieces)
      .Field("time", &PlociceRotate_7_3::time)
      .Operation("ActivateRedPieces", &PlociceRotate_7_3::ActivateRedPieces);
}

void PlociceRotate_7_3::ActivateRedPieces() {
  for (const Ref<PlociceRotatePiece_7_3> tile : allPieces) {
    if (tile->redPiece) tile->redPiece->SetActive(true);
  }
}

void PlociceRotate_7_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!finished) tempPlociceRotateClick.Take(hitObject, *this);
}

void PlociceRotate_7_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!finished && tempPlociceRotateClick && isClick) RotateOnClick();
}

void PlociceRotate_7_3::RotateOnClick() {
  // A second turn started midway would take its places from tiles still in motion, and they would
  // end up between places.
  if (!rotating) Run(RotatePieces(tempPlociceRotateClick->getTriggerPieces()));
}

Routine PlociceRotate_7_3::RotatePieces(PlociceRotateClick_7_3::Ring ring) {
  // The loops below index exactly six tiles. Leaving before anything is blocked or flagged means
  // there is nothing to undo.
  if (ring.size() != kRingSize) co_return;
  BlockAnimation("RotatePieces");
  Puzzle::React("plocicaRotate");
  rotating = true;
  std::vector<Vec3> places;
  for (const Ref<PlociceRotatePiece_7_3> tile : ring) places.push_back(tile->object->Position());
  // Each tile heads for the stored place of the next one, and the remainder sends the sixth tile
  // to the first place.
  co_await Timed(time, [&](float t) {
    for (size_t i = 0; i < kRingSize; ++i)
      ring[i]->object->SetPosition(Lerp(places[i], places[(i + 1) % kRingSize], t));
  });
  // Swapping neighbours in order carries the first number to the end: 0 1 2 3 4 5 becomes 1 2 3 4
  // 5 0. Each tile thus gets the number of the place it has just moved to. In reverse order the
  // numbers would shift the other way.
  for (size_t i = 0; i + 1 < kRingSize; ++i) std::swap(ring[i]->posID, ring[i + 1]->posID);
  rotating = false;
  CheckFinish();
  UnblockAnimation("RotatePieces");
}

void PlociceRotate_7_3::CheckFinish() {
  if (!std::ranges::all_of(allPieces, [](auto tile) { return tile->isOnGoodPos(); })) return;
  ReportCompleted();
  Finish();
}

void PlociceRotate_7_3::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // This skip is not reported, so the base is left out.
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Puzzle::React("plocicaRotate");
  Finish();
}

void PlociceRotate_7_3::Finish() {
  // From here on presses are not taken and releases start no turn, whether the board was solved or
  // skipped.
  finished = true;
  Puzzle::Finish();
}

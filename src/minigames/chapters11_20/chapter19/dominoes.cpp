/*
 * Moves and turns domino tiles, lays them on free places and tests the finished board. A press
 * lifts a tile, which makes it unplaced and brings it to the top; a drag then ends in a drop, and
 * a tap in a quarter turn. Both lead to PlaceIfPointClose, which picks from the places for the
 * tile's present direction and, after each success, runs CheckTriggers. Solving therefore happens
 * only through a placement, at a drop or at the end of a turn.
 */
#include "minigames/chapters11_20/chapter19/dominoes.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How near, in local units, a tile must be dropped to a place.
constexpr float kPlaceReach = 1.0f;
constexpr int kPlacedOrder = 2;
constexpr int kFailuresTolerated = 1;
}  // namespace

REGISTER_CLASS(DominePiece_19_5, Component);
REGISTER_CLASS(DomineTrigger_19_5, Component);
REGISTER_CLASS(DomineController_19_5, MiniGameInputController);

void DominePiece_19_5::Describe(ClassInfo<DominePiece_19_5>& info) {
  info.Field("sprite", &DominePiece_19_5::sprite)
      .Field("restartButton", &DominePiece_19_5::restartButton)
      .Field("horizontal", &DominePiece_19_5::horizontal)
      .Field("placed", &DominePiece_19_5::placed);
}

void DominePiece_19_5::OnStart() { startPos = object->LocalPosition(); }

// Clears the direction together with the angles, since the direction selects the list of places.
// Tiles have to be laid out unturned in the content, or they would come back at another angle than
// they began with.
void DominePiece_19_5::ReturnToStartPos() {
  object->SetLocalPosition(startPos);
  horizontal = false;
  placed = false;
  object->SetLocalAngles(Vec3(0));
}

void DomineTrigger_19_5::Describe(ClassInfo<DomineTrigger_19_5>& info) {
  info.Field("ID", &DomineTrigger_19_5::ID)
      .Field("range", &DomineTrigger_19_5::range)
      .Field("offset", &DomineTrigger_19_5::offset)
      .Field("points", &DomineTrigger_19_5::points);
}

// Each point looks only at the first collider that it finds. A collider without a trigger counts
// as found but is not compared. For ID 3, a point that meets a 3 followed by one that meets a 5
// gives false at once; if no point meets anything, the result is false and goodConnection keeps
// its last value.
bool DomineTrigger_19_5::CheckConnection(LayerMask layerValue) {
  bool found = false;
  for (const Ref<SceneObject> point : points) {
    const std::vector<Ref<Collider>> near = Physics::AllInCircle(point->Position(), range, layerValue);
    if (near.empty()) continue;
    found = true;
    const Ref<DomineTrigger_19_5> other = near.front()->Get<DomineTrigger_19_5>();
    if (!other) continue;
    Log::Info("{}", other->object->name);
    if (other->ID != ID) return goodConnection = false;
    goodConnection = true;
  }
  return found;
}

void DomineController_19_5::Describe(ClassInfo<DomineController_19_5>& info) {
  info.Field("domineObj", &DomineController_19_5::domineObj)
      .Field("domineSkipObj", &DomineController_19_5::domineSkipObj)
      .Field("allPieces", &DomineController_19_5::allPieces)
      .Field("allTriggers", &DomineController_19_5::allTriggers)
      .Field("horizontalPos", &DomineController_19_5::horizontalPos)
      .Field("verticalPos", &DomineController_19_5::verticalPos)
      .Field("triggerMask", &DomineController_19_5::triggerMask)
      .Field("range", &DomineController_19_5::range)
      .Field("puzzlePieceMask", &DomineController_19_5::puzzlePieceMask)
      .Field("time", &DomineController_19_5::time);
}

void DomineController_19_5::Validate() {
  // Without triggers nothing could fail, and any layout with all tiles placed would count as
  // solved.
  if (allPieces.empty() || allTriggers.empty()) throw ContentError("the dominoes need their tiles and triggers");
  if (!domineObj || !domineSkipObj) throw ContentError("the dominoes need their tiles and their solved picture");
}

void DomineController_19_5::OnStart() { ReportStarted("domine_19_5"); }

void DomineController_19_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !tempDominePiece.Take(hit)) return;
  if (tempDominePiece->restartButton) return BlockAnimation("pressRestart");
  Puzzle::React("TetrisPress");
  tempDominePiece->placed = false;
  SetSpriteOrder(tempDominePiece);
  drag.Begin(tempDominePiece->object, position);
  BlockAnimation("press");
}

void DomineController_19_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempDominePiece || tempDominePiece->restartButton) return;
  drag.Follow(position, DragBox::Within(6, 5), object->Position());
}

void DomineController_19_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const Ref<DominePiece_19_5> piece = tempDominePiece.LetGo();
  if (!piece) return;
  // A tap during a turn is handled as a drop, so a second turn cannot start before the first has
  // ended.
  if (!isClick || rotating) {
    Drop(piece);
  } else if (piece->restartButton) {
    ResetMinigame();
  } else {
    Puzzle::React("TetrisRotate");
    Run(RotatePiece(piece));
  }
  // Also after a drop that finished the puzzle: nothing stays busy.
  FixZPositions();
  UnblockAnimation("press");
  if (piece->restartButton) UnblockAnimation("pressRestart");
}

void DomineController_19_5::Drop(Ref<DominePiece_19_5> piece) {
  Puzzle::React("TetrisRelease");
  PlaceIfPointClose(piece->horizontal ? horizontalPos : verticalPos, piece);
}

// A place is taken when the circle round it touches any object but this tile. With free places at
// 0.4 and 0.9 the nearer wins; if that one is taken, the tile goes to 0.9. At exactly 1.0 it stays
// where it was dropped, unplaced. The distance is measured between local positions, so tiles and
// places need to share one local space.
void DomineController_19_5::PlaceIfPointClose(const std::vector<Ref<SceneObject>>& tempArray,
                                              Ref<DominePiece_19_5> tempPiece) {
  Ref<SceneObject> best;
  float bestDistance = INFINITY;
  for (const Ref<SceneObject> anchor : tempArray) {
    const auto near = Physics::AllInCircle(anchor->Position(), range, puzzlePieceMask);
    if (std::ranges::any_of(near, [&](Ref<Collider> collider) { return collider->object != tempPiece->object; }))
      continue;
    const float distance = Distance2D(tempPiece->object->LocalPosition(), anchor->LocalPosition());
    if (distance < bestDistance) {
      best = anchor;
      bestDistance = distance;
    }
  }
  if (!best || bestDistance >= kPlaceReach) return;
  tempPiece->placed = true;
  tempPiece->object->SetLocalPosition(best->LocalPosition());
  const auto& loose = piecesList.Pieces();
  // A tile dropped in mid-turn can be placed at the drop and again when the turn ends; by the
  // second time it has already left the stack.
  if (std::ranges::find(loose, Ref<SceneObject>(tempPiece->object)) != loose.end()) {
    if (tempPiece->sprite) tempPiece->sprite->order = kPlacedOrder;
    piecesList.Remove(tempPiece->object);
  }
  CheckTriggers();
}

void DomineController_19_5::SetSpriteOrder(Ref<DominePiece_19_5> setOnTopPiece) {
  piecesList.Raise(setOnTopPiece->object);
}

void DomineController_19_5::FixZPositions() { piecesList.Settle(); }

// The direction flips before the movement, so a drop in mid-turn already searches the new list.
// The press took away the tile's place, so a turned tile has to find one again here or stay loose.
// The turn has its own busy name because the release lifts "press" while the tile is still moving.
Routine DomineController_19_5::RotatePiece(Ref<DominePiece_19_5> dominaPiece) {
  BlockAnimation("RotatePiece");
  rotating = true;
  dominaPiece->horizontal = !dominaPiece->horizontal;
  co_await Moves::TurnBy(dominaPiece->object, 90, time);
  rotating = false;
  PlaceIfPointClose(dominaPiece->horizontal ? horizontalPos : verticalPos, dominaPiece);
  UnblockAnimation("RotatePiece");
}

void DomineController_19_5::CheckTriggers() {
  if (!std::ranges::all_of(allPieces, [](Ref<DominePiece_19_5> piece) { return piece->placed; })) return;
  int failures = 0;
  for (const Ref<DomineTrigger_19_5> trigger : allTriggers) {
    // One failing trigger is let through; the second ends the test, and the triggers after it are
    // not probed.
    if (!trigger->CheckConnection(triggerMask) && ++failures > kFailuresTolerated) return;
  }
  ReportCompleted();
  Finish();
}

void DomineController_19_5::ResetMinigame() {
  for (const Ref<DominePiece_19_5> piece : allPieces) piece->ReturnToStartPos();
}

void DomineController_19_5::Finish() {
  Log::Info("<color=green>Finished!</color>");
  finished = true;
  Puzzle::Finish();
}

void DomineController_19_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  // The tiles stay as the player left them and are only hidden behind the solved picture.
  domineObj->SetActive(false);
  domineSkipObj->SetActive(true);
}

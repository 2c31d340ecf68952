/*
 * Lets tiles be rearranged on two boards and tests them by sliding the boards together. Press,
 * hold and release in the controller drag one tile: holding it near another of its board swaps
 * their placeID, and letting go glides it to returnPos, the place it took last. Each tile runs its
 * own glide, but all share one animation block named MoveToPos. A button either restores the
 * starting places or runs moveToCenter, which shuts out input, tests the boards while they are
 * together and then finishes or reopens the puzzle.
 */
#include "minigames/chapters21_31/chapter24/peg_boards.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kGlideSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kTogetherSeconds = 1.2f;
/// A held tile this near to another, seen from above, trades places with it.
constexpr float kSwapReach = 0.37f;
constexpr float kPegReach = 0.3f;
constexpr int kRestingOrder = 6, kLiftedOrder = 7;
constexpr DragBox kBox = DragBox::Within(6, 5);
}  // namespace

REGISTER_CLASS(PlociceButton_24_3, Component);
REGISTER_CLASS(PlocicePiece_24_3, Component);
REGISTER_CLASS(PlociceController_24_3, MiniGameInputController);

void PlociceButton_24_3::Describe(ClassInfo<PlociceButton_24_3>& info) {
  info.Field("restartButton", &PlociceButton_24_3::restartButton);
}

void PlocicePiece_24_3::Describe(ClassInfo<PlocicePiece_24_3>& info) {
  info.Field("controller", &PlocicePiece_24_3::controller)
      .Field("leftPlocica", &PlocicePiece_24_3::leftPlocica)
      .Field("placeID", &PlocicePiece_24_3::placeID);
}

void PlocicePiece_24_3::OnStart() {
  // Index into the controller's customPositions: 0 is the left board, 1 the right.
  customPosID = leftPlocica ? 0 : 1;
  // Right tiles store their place raised by 4, and ResetID takes the 4 off again: a right tile on
  // place 2 keeps 6 and returns to 2. The two must change together.
  oldID = leftPlocica ? placeID : placeID + 4;
}

// A tile disabled in mid-glide is put on its target at once, so that it does not stay between two
// places, and the flag falls so that later moves are accepted.
void PlocicePiece_24_3::OnDisable() {
  if (!moving) return;
  object->SetPosition(target);
  moving = false;
  if (controller) controller->UnblockAnimation("MoveToPos");
}

void PlocicePiece_24_3::MoveToPos(Vec3 tempPos) {
  if (moving) return;
  moving = true;
  // Kept apart from the routine's own argument, because OnDisable needs the end point when the
  // glide is cut short.
  target = tempPos;
  Run(MoveToPosCor(tempPos));
}

Routine PlocicePiece_24_3::MoveToPosCor(Vec3 tempPos) {
  controller->BlockAnimation("MoveToPos");
  co_await Moves::To(object, tempPos, kGlideSeconds);
  // Cleared before the test below, or this tile would count itself as still moving and the block
  // would never be lifted.
  moving = false;
  // Another tile's glide may still run under the same name.
  if (std::ranges::none_of(controller->plocice, [](const Ref<PlocicePiece_24_3>& tile) { return tile->isMoving(); }))
    controller->UnblockAnimation("MoveToPos");
}

void PlocicePiece_24_3::SetSpriteOrder(int index) { Puzzle::SetOrder(object, index); }

void PlociceController_24_3::customPosition::Describe(ClassInfo<customPosition>& info) {
  info.Field("positions", &customPosition::positions);
}

void PlociceController_24_3::Describe(ClassInfo<PlociceController_24_3>& info) {
  info.Field("customPositions", &PlociceController_24_3::customPositions)
      .Field("plocice", &PlociceController_24_3::plocice)
      .Field("kuglice", &PlociceController_24_3::kuglice)
      .Field("places", &PlociceController_24_3::places)
      .Field("puzzleMask", &PlociceController_24_3::puzzleMask)
      .Field("leftPiece", &PlociceController_24_3::leftPiece)
      .Field("rightPiece", &PlociceController_24_3::rightPiece)
      .Field("skipObj", &PlociceController_24_3::skipObj)
      .Field("normalObj", &PlociceController_24_3::normalObj);
}

void PlociceController_24_3::Validate() {
  // Checked before the loop, which indexes the two boards by side.
  if (customPositions.size() != 2) throw ContentError("the tiles need the places of two boards");
  // The order is left resting, left meeting, right resting, right meeting, as moveToCenter reads
  // them.
  if (places.size() != 4) throw ContentError("the boards need a resting place and a meeting place each");
  if (!leftPiece || !rightPiece) throw ContentError("the puzzle needs its two boards");
  for (const Ref<PlocicePiece_24_3>& tile : plocice) {
    const auto& board = customPositions[tile->leftPlocica ? 0 : 1].positions;
    if (tile->placeID < 0 || tile->placeID >= std::ssize(board))
      throw ContentError("a tile stands on no place of its board");
  }
}

Vec3 PlociceController_24_3::PlaceOf(const PlocicePiece_24_3& tile) const {
  return customPositions[tile.GetCustomPosID()].positions[tile.placeID]->Position();
}

void PlociceController_24_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !hit) return;
  tempPiece = hit.Get<PlocicePiece_24_3>();
  tempButton = hit.Get<PlociceButton_24_3>();
  // A gliding tile cannot be picked up, since MoveToPos would ignore the call that sets it down
  // while the first glide runs.
  if (tempPiece && tempPiece->isMoving()) {
    tempPiece = nullptr;
    return;
  }
  if (tempPiece) {
    BlockAnimation("press");
    Puzzle::React("piecePress");
    tempPiece->SetSpriteOrder(kLiftedOrder);
    drag.Begin(tempPiece->object, position);
    // Until a swap happens, letting go brings the tile back to where it was picked up.
    returnPos = tempPiece->object->Position();
  }
  if (tempButton) BlockAnimation("pressButton");
}

void PlociceController_24_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempPiece) return;
  clampedPostion = kBox.Limit(drag.Target(position), object->Position());
  tempPiece->object->SetPosition(clampedPostion);
  for (const Ref<PlocicePiece_24_3>& other : plocice) {
    // On the same board an equal placeID means the held tile itself. Tiles in a glide are passed
    // over, so one that has just given way is not swapped again while it moves.
    if (other->isMoving() || other->leftPlocica != tempPiece->leftPlocica || other->placeID == tempPiece->placeID)
      continue;
    if (Distance2D(other->object->Position(), clampedPostion) >= kSwapReach) continue;
    // Read before the swap below, as PlaceOf goes by placeID. If a tile from place 0 is held over
    // one on place 2, that one glides to place 0 and returnPos becomes place 2; going on to the
    // tile on place 3 sends that one to place 2.
    const Vec3 taken = PlaceOf(*other);
    other->MoveToPos(returnPos);
    returnPos = taken;
    std::swap(other->placeID, tempPiece->placeID);
  }
}

void PlociceController_24_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempPiece) {
    tempPiece->MoveToPos(returnPos);
    UnblockAnimation("press");
    Puzzle::React("pieceRelease");
    tempPiece->SetSpriteOrder(kRestingOrder);
    tempPiece = nullptr;
  }
  if (tempButton) {
    // A button acts on a click alone, but the block from the press is lifted and the button
    // forgotten either way.
    if (isClick) {
      if (tempButton->restartButton) {
        Restart();
      } else {
        Run(moveToCenter());
      }
      Puzzle::React("buttonClick");
    }
    UnblockAnimation("pressButton");
    tempButton = nullptr;
  }
}

void PlociceController_24_3::Restart() {
  for (const Ref<PlocicePiece_24_3>& tile : plocice) {
    // The ID goes back first, because PlaceOf looks the position up by it.
    tile->ResetID();
    tile->MoveToPos(PlaceOf(*tile));
  }
}

// Takes about 1.6 seconds: 0.2 in, 1.2 together and 0.2 out. The finished flag serves as an input
// lock meanwhile and is lowered again if the test fails.
Routine PlociceController_24_3::moveToCenter() {
  BlockAnimation("moveToCenter");
  finished = true;
  for (const Ref<PlocicePiece_24_3>& tile : plocice) tile->SetSpriteOrder(kLiftedOrder);
  // The four positions are copied before anything moves, so both slides run between fixed end
  // points.
  const Vec3 left = places[0]->Position(), leftIn = places[1]->Position();
  const Vec3 right = places[2]->Position(), rightIn = places[3]->Position();
  co_await Timed(kSlideSeconds, [&](float t) {
    leftPiece->SetPosition(Lerp(left, leftIn, t));
    rightPiece->SetPosition(Lerp(right, rightIn, t));
  });
  // Has to be asked while the boards are together; the answer is kept until they are apart again.
  const bool done = CheckFinish();
  co_await Seconds(kTogetherSeconds);
  co_await Timed(kSlideSeconds, [&](float t) {
    leftPiece->SetPosition(Lerp(leftIn, left, t));
    rightPiece->SetPosition(Lerp(rightIn, right, t));
  });
  for (const Ref<PlocicePiece_24_3>& tile : plocice) tile->SetSpriteOrder(kRestingOrder);
  UnblockAnimation("moveToCenter");
  if (done) {
    Finish();
  } else {
    finished = false;
  }
}

bool PlociceController_24_3::CheckFinish() const {
  return std::ranges::none_of(kuglice, [&](const Ref<SceneObject>& point) {
    // One collider or none within 0.3 of a point passes, two or more fail. With no points listed
    // the test passes.
    return Physics::AllInCircle(Vec2(point->Position()), kPegReach, puzzleMask).size() > 1;
  });
}

void PlociceController_24_3::Finish() {
  Puzzle::Finish();
  finished = true;
}

void PlociceController_24_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // Both objects are optional; a skip swaps the normal view for the skipped one without sliding
  // the boards.
  if (skipObj) skipObj->SetActive(true);
  if (normalObj) normalObj->SetActive(false);
  Finish();
}

/*
 * Turns a ring by two buttons and moves tapped pieces on or off it. Pieces on the ring are its
 * children and turn with it, while those outside stay put. `customAngle` holds a piece's bearing
 * relative to the ring, which `canMove` uses to find a barred way and `MovePiece` to find its
 * direction. Both routines keep `canClick` off while they run and end in `CheckFinish`, which
 * probes the marks.
 */
#include "minigames/chapters21_31/chapter31/lid_ring.h"

#include <cmath>

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "engine/physics/physics.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kTurnSeconds = 0.1f, kMoveSeconds = 0.1f;
/// How near two bearings of one kind may come before one bars the other's way.
constexpr float kSameBearing = 3;
/// How much less far a piece of the `leftOut` kind moves.
constexpr float kShorterMove = 0.25f;
constexpr float kOutScale = 0.75f;
constexpr float kSlotRadius = 0.1f;

// Corrects by one turn at most: 370 becomes 10 and -20 becomes 340, but 800 would still be out of
// range. Callers must add less than a full turn at a time.
float InTurn(float degrees) {
  if (degrees >= 360) return degrees - 360;
  if (degrees < 0) return degrees + 360;
  return degrees;
}
}  // namespace

REGISTER_CLASS(PoklopacPiece_31_5, Component);
REGISTER_CLASS(PoklopacController_31_5, MiniGameInputController);

void PoklopacPiece_31_5::Describe(ClassInfo<PoklopacPiece_31_5>& info) {
  info.Field("isButton", &PoklopacPiece_31_5::isButton)
      .Field("leftOut", &PoklopacPiece_31_5::leftOut)
      .Field("onPlace", &PoklopacPiece_31_5::onPlace)
      .Field("ID", &PoklopacPiece_31_5::ID)
      .Field("customAngle", &PoklopacPiece_31_5::customAngle);
  info.Operation("AddToAngle", &PoklopacPiece_31_5::AddToAngle);
}

void PoklopacPiece_31_5::AddToAngle(float value) { customAngle = InTurn(customAngle + value); }

void PoklopacController_31_5::poklopacSlot::Describe(ClassInfo<poklopacSlot>& info) {
  info.Field("slotTransform", &poklopacSlot::slotTransform).Field("finalID", &poklopacSlot::finalID);
}

void PoklopacController_31_5::Describe(ClassInfo<PoklopacController_31_5>& info) {
  info.Field("pivotRotate", &PoklopacController_31_5::pivotRotate)
      .Field("puzzleMask", &PoklopacController_31_5::puzzleMask)
      .Field("pressSprites", &PoklopacController_31_5::pressSprites)
      .Field("allPieces", &PoklopacController_31_5::allPieces)
      .Field("poklopacSlots", &PoklopacController_31_5::poklopacSlots)
      .Field("skipObj", &PoklopacController_31_5::skipObj)
      .Field("finished", &PoklopacController_31_5::finished)
      .Field("canClick", &PoklopacController_31_5::canClick)
      .Field("degreesPerSecond", &PoklopacController_31_5::degreesPerSecond)
      .Field("pieceMoveValue", &PoklopacController_31_5::pieceMoveValue);
}

void PoklopacController_31_5::Validate() {
  if (!pivotRotate) throw ContentError("the lid needs the ring that turns");
  // `Pressed` picks entry 0 or 1 by the button's `leftOut`, so both must exist.
  if (pressSprites.size() != 2) throw ContentError("the lid's two buttons each need a pressed look");
  for (const poklopacSlot& slot : poklopacSlots) {
    if (!slot.slotTransform) throw ContentError("each mark of the lid needs its place");
  }
}

void PoklopacController_31_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !canClick || !hit) return;
  // `leftOut` has two uses: on a button it gives the direction of the turn, on a piece it gives
  // its kind.
  tempPiece = hit.Get<PoklopacPiece_31_5>();
  if (tempPiece && tempPiece->isButton) pressSprites.at(tempPiece->leftOut ? 0 : 1)->SetActive(true);
}

void PoklopacController_31_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !canClick || !tempPiece) return;
  // A drag does nothing, but the pressed look below is still taken away.
  if (isClick) {
    if (tempPiece->isButton) {
      Run(SmoothRotate(tempPiece->leftOut ? -1 : 1));
      Puzzle::React("rotatePieces");
    } else if (canMove(tempPiece)) {
      Puzzle::React("movePiece");
      Run(MovePiece(tempPiece));
    }
  }
  HidePressSprites();
  tempPiece = nullptr;
}

void PoklopacController_31_5::HidePressSprites() {
  for (const Ref<SceneObject> look : pressSprites) look->SetActive(false);
}

// Bearings are compared as they stand, so 359 and 1 lie apart.
bool PoklopacController_31_5::canMove(Ref<PoklopacPiece_31_5> piece) const {
  // A piece is barred only by one of its own kind on the other side, in or out, at nearly the same
  // bearing. With the piece at 40, another at 42 bars it and one at 43 does not, as the limits
  // themselves are left out.
  return std::ranges::none_of(allPieces, [&](Ref<PoklopacPiece_31_5> other) {
    return other != piece && other->leftOut == piece->leftOut && other->onPlace != piece->onPlace &&
           other->customAngle > piece->customAngle - kSameBearing &&
           other->customAngle < piece->customAngle + kSameBearing;
  });
}

Routine PoklopacController_31_5::SmoothRotate(int side) {
  canClick = false;
  BlockAnimation("Rotate");
  // One press turns the ring by the whole of `degreesPerSecond`, within `kTurnSeconds`.
  const float turn = degreesPerSecond * static_cast<float>(side);
  for (const auto piece : allPieces) {
    // A piece outside stands still while the ring turns under it, so its bearing on the ring
    // shifts by the turn. At 90 with the ring at 0, a turn of 30 makes it 120, and 120 - 30 still
    // points to 90 on the lid. Pieces on the ring keep their number.
    if (!piece->onPlace) piece->customAngle = InTurn(piece->customAngle + turn);
  }
  const float end = pivotRotate->Angle() + turn;
  co_await Moves::TurnTo(pivotRotate, end, kTurnSeconds);
  UnblockAnimation("Rotate");
  canClick = true;
  CheckFinish();
}

Routine PoklopacController_31_5::MovePiece(Ref<PoklopacPiece_31_5> piece) {
  canClick = false;
  BlockAnimation("MovePiece");
  // Flipped first: the parent, direction and scale below all follow from the new state.
  piece->onPlace = !piece->onPlace;
  piece->object->SetParent(piece->onPlace ? pivotRotate : object);
  // Taking off the ring's angle gives the bearing on the lid, measured from straight up: 0 points
  // up and 90 to the right, hence sine for x and cosine for y.
  const float a = glm::radians(piece->customAngle - pivotRotate->Angle());
  // The way is the lid's own, so that a piece parks as far out on every screen.
  const float d = (pieceMoveValue - (piece->leftOut ? kShorterMove : 0)) * Puzzle::Fit();
  const Vec3 way = Vec3(std::sin(a), std::cos(a), 0) * d;
  // Read after the change of parent, so the scale starts from its value under the new parent.
  const Vec3 from = piece->object->Position(), fromScale = piece->object->LocalScale();
  // The way out and the way back have the same length and, as an outside piece keeps its bearing
  // on the lid, the same direction. A piece thus returns to the ring at its old distance, even if
  // the ring has turned meanwhile.
  const Vec3 to = piece->onPlace ? from - way : from + way;
  const Vec3 toScale = Vec3(piece->onPlace ? 1 : kOutScale);
  co_await Timed(kMoveSeconds, [&](float t) {
    piece->object->SetPosition(Lerp(from, to, t));
    piece->object->SetLocalScale(Lerp(fromScale, toScale, t));
  });
  UnblockAnimation("MovePiece");
  canClick = true;
  CheckFinish();
}

void PoklopacController_31_5::CheckFinish() {
  for (const poklopacSlot& slot : poklopacSlots) {
    const auto found = Physics::AllInCircle(Vec2(slot.slotTransform->Position()), kSlotRadius, puzzleMask);
    const Ref<PoklopacPiece_31_5> piece = found.empty() ? nullptr : found.front()->Get<PoklopacPiece_31_5>();
    // Each mark needs a piece that is on the ring and has the right `ID`; one lying outside does
    // not count even if the probe finds it.
    if (!piece || !piece->onPlace || piece->ID != slot.finalID) return;
  }
  Finish();
}

void PoklopacController_31_5::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green> Finished! </color>");
}

void PoklopacController_31_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The pieces are hidden wherever they are, and `Finish` follows without probing the marks.
  for (const auto piece : allPieces) piece->object->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
  Finish();
}

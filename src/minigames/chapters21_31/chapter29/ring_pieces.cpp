/*
 * Keeps every ring piece in a numbered slot and turns that number into an angle. While a piece is
 * held, Holding trades its slot number with a piece of its ring that it comes near; that piece
 * moves at once, the held one when it is let go. Both moves go through ReturnToPos, which shuts
 * off trades through canClick, turns the piece and then checks for the end. The slot numbers
 * decide the result, and the angles merely follow them.
 */
#include "minigames/chapters21_31/chapter29/ring_pieces.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr double kSettleSeconds = 0.1;
/// How near, in degrees, a held piece comes to another before they trade slots.
constexpr float kTradeWithin = 44;
// Above this angle a held piece is also compared as if it stood one full turn lower.
constexpr float kTopOfTurn = 270;
constexpr int kHeldOrder = 4, kRestingOrder = 3;
}  // namespace

REGISTER_CLASS(KitPiece_29_1, Component);
REGISTER_CLASS(KitController_29_1, MiniGameInputController);
REGISTER_CLASS(WhaleHelper_29_1, Component);

void KitPiece_29_1::Describe(ClassInfo<KitPiece_29_1>& info) {
  info.Field("sr", &KitPiece_29_1::sr)
      .Field("order", &KitPiece_29_1::order)
      .Field("finalID", &KitPiece_29_1::finalID)
      .Field("ringID", &KitPiece_29_1::ringID);
}

void KitPiece_29_1::Validate() {
  if (!sr) throw ContentError("a ring piece needs its picture");
}

void KitPiece_29_1::SetSpriteOrder(int index) { sr->order = index; }

void KitController_29_1::Describe(ClassInfo<KitController_29_1>& info) {
  info.Field("allPieces", &KitController_29_1::allPieces)
      .Field("normalObj", &KitController_29_1::normalObj)
      .Field("skipObj", &KitController_29_1::skipObj)
      .Field("offset", &KitController_29_1::offset)
      .Field("finished", &KitController_29_1::finished)
      .Field("canClick", &KitController_29_1::canClick)
      .Field("degreesPerSecond", &KitController_29_1::degreesPerSecond);
}

void KitController_29_1::Validate() {
  if (allPieces.empty()) throw ContentError("the rings need their pieces");
  if (!normalObj || !skipObj) throw ContentError("the rings need their normalObj and skipObj");
  if (degreesPerSecond <= 0) throw ContentError("the slots lie some degrees apart");
}

void KitController_29_1::OnStart() {
  // Each piece rests in the slot that content put it in.
  for (const auto piece : allPieces) piece->object->SetAngle(RestingAngle(*piece));
}

// At the default 90 degrees, order 3 rests at 270, and order 5 comes round to 90, the same as
// order 1.
float KitController_29_1::RestingAngle(const KitPiece_29_1& piece) const {
  return WrapAngle(degreesPerSecond * static_cast<float>(piece.order));
}

void KitController_29_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished && !canClick) return;
  tempPiece = hit.Get<KitPiece_29_1>();
  if (!tempPiece) return;
  turn.Begin(tempPiece->object, position);
  BlockAnimation("press");
  tempPiece->SetSpriteOrder(kHeldOrder);
  Puzzle::React("kitPress");
}

void KitController_29_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempPiece) return;
  turn.Follow(position);
  // Checked after the turn, so that the held piece keeps following the finger while another
  // settles; only the trade waits.
  if (!canClick) return;
  for (const auto other : allPieces) {
    if (other == tempPiece || other->ringID != tempPiece->ringID) continue;
    if (!Near(*tempPiece, *other)) continue;
    SwitchTwo(tempPiece, other, true);
    // One trade a step is enough: the routine just started shuts off further trades until the
    // other piece has settled.
    return;
  }
}

// Whole angle vectors are compared, so a difference in x or y also counts against nearness.
bool KitController_29_1::Near(const KitPiece_29_1& held, const KitPiece_29_1& other) const {
  const Vec3 angles = WithZ(held.object->Angles(), WrapAngle(held.object->Angle()));
  const Vec3 theirs = WithZ(other.object->Angles(), WrapAngle(other.object->Angle()));
  // A piece held at 350 is 350 away from one resting at 0 by plain subtraction. Less the offset of
  // 360 it reads -10, which is 10 away and near enough to trade.
  if (angles.z > kTopOfTurn && glm::length(angles - offset - theirs) < kTradeWithin) return true;
  // The limit is just under half of the default 90 between slots, so a held piece is never near
  // two resting neighbours at once.
  return glm::length(angles - theirs) < kTradeWithin;
}

void KitController_29_1::SwitchTwo(Ref<KitPiece_29_1> firstPiece, Ref<KitPiece_29_1> secondPiece, bool dontMoveFirst) {
  // The numbers are swapped first because ReturnToPos works out its target from them. If a piece
  // held from order 0 reaches one in order 1, the other turns from 90 back to 0 and the held one
  // now belongs at 90.
  std::swap(firstPiece->order, secondPiece->order);
  if (!dontMoveFirst) Run(ReturnToPos(firstPiece));
  Run(ReturnToPos(secondPiece));
}

void KitController_29_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempPiece) return;
  // The routine has its own Ref to the piece, so clearing tempPiece below does not disturb it.
  Run(ReturnToPos(tempPiece));
  Puzzle::React("kitRelease");
  UnblockAnimation("press");
  tempPiece = nullptr;
}

Routine KitController_29_1::ReturnToPos(Ref<KitPiece_29_1> returnPiece) {
  canClick = false;
  const float to = RestingAngle(*returnPiece);
  co_await BusyWith("Rotate", Moves::TurnTo(returnPiece->object, to, kSettleSeconds));
  // Lowered only after the turn, so that a released piece stays above its neighbours while it
  // slides home.
  returnPiece->SetSpriteOrder(kRestingOrder);
  canClick = true;
  CheckFinish();
}

void KitController_29_1::CheckFinish() {
  // Reads slot numbers, not angles, so a piece counts from the moment of the trade.
  if (std::ranges::all_of(allPieces, [](const auto piece) { return piece->onPlace(); })) Finish();
}

void KitController_29_1::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished</color>");
}

void KitController_29_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // The pieces are not moved to their slots on a skip; the solved rings take their place.
  skipObj->SetActive(true);
  normalObj->SetActive(false);
  Finish();
}

void WhaleHelper_29_1::Describe(ClassInfo<WhaleHelper_29_1>& info) {
  info.Field("index", &WhaleHelper_29_1::index);
  info.Operation("Increment", &WhaleHelper_29_1::Increment);
}

void WhaleHelper_29_1::Increment() {
  ++index;
  // The count goes up first, so from 0 the first call sends WhaleIncrement1. The third sends
  // WhaleIncrement3 and then WhaleDone, and any later call sends WhaleDone again.
  Puzzle::React(fmt::format("WhaleIncrement{}", index));
  if (index > 2) Puzzle::React("WhaleDone");
}

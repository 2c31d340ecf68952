/*
 * Slides diamonds between spots, with the dragged one pushing others into the place it left free.
 * `Holding` hands that place, `returnPos`, from one diamond to the next, and `Released` sends the
 * held diamond to the last one. Each diamond runs its own slide and reports to the controller,
 * which lifts the shared block once none moves and then probes the spots for the win.
 */
#include "minigames/chapters21_31/chapter31/diamond_slots.h"

#include "engine/assets/describe.h"
#include "engine/core/geometry.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kLiftedOrder = 5, kRestingOrder = 4;
constexpr float kSlideSeconds = 0.15f;
/// How near, seen from above, a dragged diamond comes to another before it sends it away.
constexpr float kPushReach = 0.7f;
constexpr float kSpotRadius = 0.1f;
constexpr DragBox kBox = DragBox::Within(6, 5);
}  // namespace

REGISTER_CLASS(DiamondPiece_31_4, Component);
REGISTER_CLASS(DiamondController_31_4, MiniGameInputController);

void DiamondPiece_31_4::Describe(ClassInfo<DiamondPiece_31_4>& info) {
  info.Field("controller", &DiamondPiece_31_4::controller)
      .Field("ID", &DiamondPiece_31_4::ID)
      .Field("moving", &DiamondPiece_31_4::moving);
  info.Operation("SetSpriteOrder", &DiamondPiece_31_4::SetSpriteOrder);
}

void DiamondPiece_31_4::OnStart() { sr = Get<Sprite>(); }

// `moving` is cleared before the report, since `SlideEnded` counts this diamond too and would
// otherwise keep the block.
void DiamondPiece_31_4::OnDisable() {
  if (!moving) return;
  object->SetLocalPosition(slidingTo);
  moving = false;
  controller->SlideEnded();
}

void DiamondPiece_31_4::SetSpriteOrder(int order) {
  // `sr` is filled in `OnStart`; a call before that changes nothing.
  if (sr) sr->order = order;
}

void DiamondPiece_31_4::MoveToPos(Vec3 position) {
  // The first target stands until it is reached. `Pressed` and `Holding` pass over sliding
  // diamonds, so a place handed out through `returnPos` is not lost here.
  if (moving) return;
  Puzzle::React("slideDiamond");
  // Set before the slide starts, so that `Holding` skips this diamond from now on.
  moving = true;
  // Held in the case's own frame: a slide that goes on while the close-up shrinks away still ends on its socket.
  slidingTo = object->Parent()->ToLocal(position);
  Run(Slide());
}

Routine DiamondPiece_31_4::Slide() {
  // All diamonds block under this one name, so a finished slide must not lift it itself;
  // `SlideEnded` does so when the last one rests.
  controller->BlockAnimation("MoveToPos");
  co_await Moves::ToLocal(object, slidingTo, kSlideSeconds);
  moving = false;
  controller->SlideEnded();
  controller->CheckFinish();
}

void DiamondController_31_4::Slot::Describe(ClassInfo<Slot>& info) {
  info.Field("up", &Slot::up).Field("down", &Slot::down).Field("upID", &Slot::upID).Field("downID", &Slot::downID);
}

void DiamondController_31_4::Describe(ClassInfo<DiamondController_31_4>& info) {
  info.Field("allDiamonds", &DiamondController_31_4::allDiamonds)
      .Field("symbols", &DiamondController_31_4::symbols)
      .Field("finished", &DiamondController_31_4::finished)
      .Field("normalObj", &DiamondController_31_4::normalObj)
      .Field("skipObj", &DiamondController_31_4::skipObj)
      .Field("puzzleLayerMask", &DiamondController_31_4::puzzleLayerMask)
      .Field("holding", &DiamondController_31_4::holding);
}

void DiamondController_31_4::Validate() {
  for (const Slot& slot : symbols) {
    if (!slot.up || !slot.down) throw ContentError("each sign has an upper and a lower spot");
  }
  for (const auto diamond : allDiamonds) {
    if (!diamond->controller) throw ContentError("each diamond knows its case");
  }
}

void DiamondController_31_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  dragStartPosition = position;
  if (!hit) return;
  tempDiamond = hit.Get<DiamondPiece_31_4>();
  if (!tempDiamond) return;
  // Taking up a sliding diamond would leave finger and slide both moving it. With the reference
  // dropped, `Holding` and `Released` ignore the rest of this press.
  if (tempDiamond->isMoving()) {
    tempDiamond = nullptr;
    return;
  }
  tempStartPosition = tempDiamond->object->Position();
  drag.Begin(tempDiamond->object, position);
  tempDiamond->SetSpriteOrder(kLiftedOrder);
  BlockAnimation("press");
  holding = true;
  returnPos = tempStartPosition;
  Puzzle::React("pressDiamond");
}

void DiamondController_31_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempDiamond) return;
  clampedPostion = kBox.Limit(drag.Target(position), object->Position());
  tempDiamond->object->SetPosition(clampedPostion);
  for (const auto other : allDiamonds) {
    // A sliding diamond is between spots, and its position must not become `returnPos`.
    if (other == tempDiamond || other->isMoving()) continue;
    const Vec3 at = other->object->Position();
    if (Distance2D(at, clampedPostion) >= kPushReach) continue;
    // One drag can push several in turn. Taken from A and drawn over B, the held diamond sends B's
    // to A and frees B; drawn on over C, it sends C's to B and will itself settle on C.
    other->MoveToPos(returnPos);
    returnPos = at;
  }
}

void DiamondController_31_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempDiamond) return;
  const Ref<DiamondPiece_31_4> diamond = std::exchange(tempDiamond, nullptr);
  diamond->MoveToPos(returnPos);
  UnblockAnimation("press");
  diamond->SetSpriteOrder(kRestingOrder);
  // Cleared while the last slide is still under way, so the check at its end is no longer turned
  // away.
  holding = false;
}

// The case stays open until the last of the diamonds has settled: a slide that ended while it closed would find no
// case to report the win to.
void DiamondController_31_4::SlideEnded() {
  if (std::ranges::none_of(allDiamonds, [](Ref<DiamondPiece_31_4> diamond) { return diamond->isMoving(); }))
    UnblockAnimation("MoveToPos");
}

// Only the first collider in the small circle counts; an empty circle gives null.
Ref<DiamondPiece_31_4> DiamondController_31_4::DiamondAt(Ref<SceneObject> spot) const {
  const std::vector<Ref<Collider>> found = Physics::AllInCircle(Vec2(spot->Position()), kSpotRadius, puzzleLayerMask);
  return found.empty() ? nullptr : found.front()->Get<DiamondPiece_31_4>();
}

void DiamondController_31_4::CheckFinish() {
  // During a drag one spot is free, and pushed diamonds that land meanwhile must not decide the
  // game.
  if (holding) return;
  for (const Slot& slot : symbols) {
    for (const Ref<SceneObject> spot : {slot.up, slot.down}) {
      const Ref<DiamondPiece_31_4> diamond = DiamondAt(spot);
      // Either order will do: with `upID` 1 and `downID` 2, diamond 2 above and 1 below passes.
      // The test reads real positions, so it may fail while another diamond slides; the end of
      // that slide checks again.
      if (!diamond || (diamond->getID() != slot.upID && diamond->getID() != slot.downID)) return;
    }
  }
  Finish();
}

void DiamondController_31_4::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void DiamondController_31_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // `Validate` does not ask for these two pictures, so either may be absent.
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
  Finish();
}

/*
 * Moves mugs along a shelf, swaps two that come close and turns one round on a tap. `Pressed`
 * lifts a mug, `Holding` drags it and trades places, and `Released` sends it to `returnPos`, the
 * free place that each trade updates. Each slide through `ReturnToPos` ends in `CheckFinish`,
 * which wants the mug at index i to have `ID` i and its symbol side hidden.
 */
#include "minigames/chapters21_31/chapter30/mugs.h"

#include <set>

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
// The gap of two matters: a lifted mug's shadow is drawn at 4, still above the resting mugs at 3.
constexpr int kLifted = 5;
constexpr int kOnShelf = 3;
constexpr float kSlideSeconds = 0.1f;
/// A dragged mug that comes this near another trades places with it.
constexpr float kTradeReach = 1.0f;
/// The shelf runs this far either side of the middle, and this high above it: a mug slides only along it.
constexpr DragBox kShelf{-5, 5, 2.5f, 2.5f};
}  // namespace

REGISTER_CLASS(KriglePiece_30_4, Component);
REGISTER_CLASS(KrigleController_30_4, MiniGameInputController);

void KriglePiece_30_4::Describe(ClassInfo<KriglePiece_30_4>& info) {
  info.Field("symbolSprite", &KriglePiece_30_4::symbolSprite)
      .Field("backSprite", &KriglePiece_30_4::backSprite)
      .Field("senka", &KriglePiece_30_4::senka)
      .Field("symbolSideUp", &KriglePiece_30_4::symbolSideUp)
      .Field("ID", &KriglePiece_30_4::ID);
  info.Operation("SwitchSprites", &KriglePiece_30_4::SwitchSprites);
}

void KriglePiece_30_4::Validate() {
  if (!symbolSprite || !backSprite || !senka) throw ContentError("a mug needs its symbolSprite, backSprite and senka");
}

// Shows the side that `symbolSideUp` was loaded with, so picture and flag agree from the start.
void KriglePiece_30_4::OnStart() { ShowSide(); }

void KriglePiece_30_4::SetSpriteOrder(int index) {
  symbolSprite->order = index;
  backSprite->order = index;
  senka->order = index - 1;
}

void KriglePiece_30_4::SwitchSprites() {
  symbolSideUp = !symbolSideUp;
  ShowSide();
}

void KriglePiece_30_4::ShowSide() {
  symbolSprite->object->SetActive(symbolSideUp);
  backSprite->object->SetActive(!symbolSideUp);
}

void KrigleController_30_4::Describe(ClassInfo<KrigleController_30_4>& info) {
  info.Field("allKrigle", &KrigleController_30_4::allKrigle)
      .Field("normalObj", &KrigleController_30_4::normalObj)
      .Field("skipObj", &KrigleController_30_4::skipObj)
      .Field("finished", &KrigleController_30_4::finished)
      .Field("canMove", &KrigleController_30_4::canMove);
}

void KrigleController_30_4::Validate() {
  if (allKrigle.size() < 2) throw ContentError("the shelf takes two mugs or more");
  if (!normalObj || !skipObj) throw ContentError("the shelf needs its normalObj and skipObj");
  std::set<int> places;
  std::set<std::string> names;
  for (const auto& mug : allKrigle) {
    // In range and without repeats, the numbers are exactly 0 to n-1: four mugs hold 0, 1, 2 and 3
    // in some order. Trades only swap them, so this stays true during play.
    if (mug->ID < 0 || mug->ID >= std::ssize(allKrigle) || !places.insert(mug->ID).second)
      throw ContentError("each mug stands on a place of its own, numbered from 0");
    // A sliding mug keeps the shelf busy under its name.
    if (!names.insert(mug->object->name).second) throw ContentError("every mug needs a name of its own");
  }
  bool tidy = true;
  // The same test as in `CheckFinish`: a shelf that passes it would begin already solved.
  for (int i = 0; i < std::ssize(allKrigle); ++i) tidy = tidy && allKrigle[i]->ID == i && !allKrigle[i]->symbolSideUp;
  if (tidy) throw ContentError("the shelf must not start tidy");
}

void KrigleController_30_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !canMove || !blockingBugs.empty()) return;
  tempKrigla = hit.Get<KriglePiece_30_4>();
  if (!tempKrigla) return;
  drag.Begin(tempKrigla->object, position);
  // Without a trade, the mug goes back to where it was picked up.
  returnPos = drag.Origin();
  tempKrigla->SetSpriteOrder(kLifted);
  BlockAnimation("press");
  Puzzle::React("pressKrigla");
}

void KrigleController_30_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempKrigla) return;
  clampedPostion = kShelf.Limit(drag.Target(position), object->Position());
  tempKrigla->object->SetPosition(clampedPostion);
  // While another mug slides, the held one still follows the finger; only trading waits.
  if (!canMove) return;
  for (const auto& other : allKrigle) {
    if (other == tempKrigla || Distance2D(other->object->Position(), clampedPostion) >= kTradeReach) continue;
    std::swap(tempKrigla->ID, other->ID);
    const Vec3 itsPlace = other->object->Position();
    // The other mug gets the old free place, and its own becomes the free one. If the held mug
    // came from place 1 and meets the mug on 2, that mug slides to 1 and `returnPos` becomes place
    // 2. The return below keeps it to one trade per call.
    Run(ReturnToPos(other, std::exchange(returnPos, itsPlace)));
    return;
  }
}

void KrigleController_30_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempKrigla) return;
  const Ref<KriglePiece_30_4> mug = std::exchange(tempKrigla, nullptr);
  mug->SetSpriteOrder(kOnShelf);
  // The turn comes before the slide because the end of the slide checks the win. Even a plain tap
  // goes through `ReturnToPos`, so turning the last mug can finish the puzzle.
  if (canMove && isClick) mug->SwitchSprites();
  Run(ReturnToPos(mug, returnPos));
  UnblockAnimation("press");
}

Routine KrigleController_30_4::ReturnToPos(Ref<KriglePiece_30_4> mug, Vec3 pos) {
  canMove = false;
  // Two slides can overlap, that of a traded mug and that of the one let go. With a block name for
  // each mug, the end of one does not lift the other's block.
  const std::string part = "returnToPos" + mug->object->name;
  BlockAnimation(part);
  Puzzle::React("slideKrigla");
  co_await Moves::To(mug->object, pos, Timing::Under(kSlideSeconds));
  UnblockAnimation(part);
  CheckFinish();
  canMove = true;
}

void KrigleController_30_4::CheckFinish() {
  // A mug that slid home after the win must not win it again.
  if (finished) return;
  for (int i = 0; i < std::ssize(allKrigle); ++i) {
    if (allKrigle[i]->ID != i || allKrigle[i]->symbolSideUp) return;
  }
  Finish();
  // The last trade can win while a mug is still held: it settles on its new place by itself, for the puzzle's routines
  // have ended with the finish.
  if (const Ref<KriglePiece_30_4> held = std::exchange(tempKrigla, nullptr)) {
    // `Released` returns early once `finished` is set, so the sprite order and the "press" block
    // have to be put right here.
    held->SetSpriteOrder(kOnShelf);
    held->Run(Moves::To(held->object, returnPos, Timing::Under(kSlideSeconds)));
    UnblockAnimation("press");
  }
}

void KrigleController_30_4::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

// The mugs' numbers and sides stay as they were; `Finish` is called without checking them.
void KrigleController_30_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

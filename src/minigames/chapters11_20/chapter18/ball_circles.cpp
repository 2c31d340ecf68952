/*
 * Trades circles between places, by a drop of one on another or by two taps in turn, until every
 * currentID equals its finalID. A press lifts the circle and begins the exchange, holding moves
 * it, and the release tells a drop from a tap and then returns the circle to its resting order.
 * The exchange keeps the place where the press began, from which a tapped circle is put back or
 * its place handed over. A trade made either way leads to the same test for the end, which opens
 * the lids.
 */
#include "minigames/chapters11_20/chapter18/ball_circles.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kLifted = 15;
constexpr int kAtRest = 1;
constexpr int kLiftedFrom = 5;
constexpr float kDropReach = 0.5f;
}  // namespace

REGISTER_CLASS(KugliceKrug_18_2, Component);
REGISTER_CLASS(KugliceController_18_2, MiniGameInputController);

void KugliceKrug_18_2::Describe(ClassInfo<KugliceKrug_18_2>& info) {
  using Self = KugliceKrug_18_2;
  info.Field("sortingStartID", &Self::sortingStartID)
      .Field("currentID", &Self::currentID)
      .Field("finalID", &Self::finalID)
      .Field("spriteMask", &Self::spriteMask)
      .Field("kuglice", &Self::kuglice)
      .Field("poklopac", &Self::poklopac)
      .Field("poklopacOpen", &Self::poklopacOpen)
      .Field("finalPos", &Self::finalPos)
      .Field("selectObj", &Self::selectObj);
}

void KugliceKrug_18_2::OnStart() {
  sprite = Get<Sprite>();
  myCollider = Get<Collider>();
  SetKugliceMin();
}

// A circle with a sprite of its own takes the index as its order. A group reads it just as a
// choice: 1 restores its own band, 15 gives the fixed orders 14 to 17.
void KugliceKrug_18_2::SetMySortingOrder(int index) {
  if (sprite) {
    sprite->order = index;
  } else if (IsGroup()) {
    if (index < kLiftedFrom) return SetKugliceMin();
    SetGroupOrders(14, 15, 16, 17);
  }
}

void KugliceKrug_18_2::SetKugliceMin() {
  if (!sprite && IsGroup()) {
    // With sortingStartID 20 the mask runs from 20 to 23, the balls draw at 21 and the lids at 22,
    // so groups need starts at least four apart to keep their bands separate.
    SetGroupOrders(sortingStartID, sortingStartID + 1, sortingStartID + 2, sortingStartID + 3);
  }
}

void KugliceKrug_18_2::SetGroupOrders(int back, int balls, int lids, int front) {
  spriteMask->backOrder = back;
  spriteMask->frontOrder = front;
  kuglice->order = balls;
  poklopac->order = poklopacOpen->order = lids;
}

void KugliceKrug_18_2::Select() {
  if (selectObj) selectObj->SetActive(true);
}

void KugliceKrug_18_2::Deselect() {
  if (selectObj) selectObj->SetActive(false);
}

void KugliceKrug_18_2::OpenPoklopac() {
  // Comes before the lid test, so a circle without lids stops taking hits as well.
  if (myCollider) myCollider->SetEnabled(false);
  if (!poklopac || !poklopacOpen) return;
  poklopac->object->SetActive(false);
  poklopacOpen->object->SetActive(true);
}

void KugliceKrug_18_2::GoToFinalPos() {
  if (finalPos) object->SetPosition(finalPos->Position());
}

void KugliceController_18_2::Describe(ClassInfo<KugliceController_18_2>& info) {
  info.Field("mask", &KugliceController_18_2::mask).Field("allKuglice", &KugliceController_18_2::allKuglice);
}

void KugliceController_18_2::Validate() {
  if (allKuglice.size() < 2) throw ContentError("it takes two circles or more");
  // The end is tested after a trade and not at the start, so a solved layout would stay
  // unfinished.
  if (std::ranges::all_of(allKuglice, [](const auto& krug) { return krug->currentID == krug->finalID; }))
    throw ContentError("the circles must not start in their own places");
}

void KugliceController_18_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempKugliceKrug = hit.Get<KugliceKrug_18_2>();
  if (!tempKugliceKrug) return;
  exchange.Begin(tempKugliceKrug->object, position);
  tempKugliceKrug->SetMySortingOrder(kLifted);
  Puzzle::React("piecePress");
  BlockAnimation("press");
}

void KugliceController_18_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!finished && tempKugliceKrug) exchange.Follow(position, object->Position());
}

void KugliceController_18_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempKugliceKrug) return;
  // Clears the held circle at once, so Holding no longer moves it, while the local copy serves the
  // rest of the release.
  const Ref<KugliceKrug_18_2> krug = std::exchange(tempKugliceKrug, nullptr);
  if (!isClick) {
    // A drag leaves an earlier tapped selection in place.
    CheckOnRelease(krug, exchange.Start());
  } else if (!selected) {
    selected = krug;
    krug->Select();
    // The circle may have shifted a little while held, so a tap sets it back where the press
    // began.
    krug->object->SetPosition(exchange.Start());
  } else if (selected != krug) {
    SwitchPositions(krug);
    selected->Deselect();
    selected = nullptr;
  } else {
    krug->Deselect();
    selected = nullptr;
    krug->object->SetPosition(exchange.Start());
  }
  // Just the pressed circle needs this; the selected one went back to rest at its own release.
  krug->SetMySortingOrder(kAtRest);
  Puzzle::React("pieceRelease");
  UnblockAnimation("press");
}

void KugliceController_18_2::SwitchPositions(Ref<KugliceKrug_18_2> tempKrug) {
  const Vec3 there = selected->object->Position();
  // Uses the place from before the press, not the pressed circle's present position, which holding
  // may have changed. With the selected circle at A and the other pressed at B, they end exactly
  // at B and A.
  selected->object->SetPosition(exchange.Start());
  tempKrug->object->SetPosition(there);
  std::swap(selected->currentID, tempKrug->currentID);
  CheckFinish();
}

void KugliceController_18_2::CheckOnRelease(Ref<KugliceKrug_18_2> tempKrug, Vec3 startPos) {
  if (exchange.Drop(tempKrug, startPos, kDropReach, mask)) CheckFinish();
}

void KugliceController_18_2::CheckFinish() {
  if (!std::ranges::all_of(allKuglice, [](const auto& krug) { return krug->currentID == krug->finalID; })) return;
  Finish();
  ReportCompleted();
}

void KugliceController_18_2::Finish() {
  for (const auto krug : allKuglice) krug->OpenPoklopac();
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void KugliceController_18_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // Moves the circles without touching their currentID, so the ending is called directly rather
  // than through the test.
  for (const auto krug : allKuglice) krug->GoToFinalPos();
  Finish();
}

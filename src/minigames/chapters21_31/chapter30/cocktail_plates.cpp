/*
 * Moves the six garnishes round a tapped plate one place on. The release asks the plate which
 * garnishes stand on its places, looked up afresh by physics since a turn of a neighbouring plate
 * may have changed them, and RotatePieces slides them and passes on their place numbers. The
 * `rotating` flag stops a second turn from starting midway, when the garnishes are between places.
 * The end is judged by place numbers alone, not by positions.
 */
#include "minigames/chapters21_31/chapter30/cocktail_plates.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kRingSize = 6;
/// How near a garnish must stand to a place to be on it.
constexpr float kPlaceReach = 0.05f;
constexpr float kTurnSeconds = 0.1f;
}  // namespace

REGISTER_CLASS(KoktelPieceCircle_30_5, Component);
REGISTER_CLASS(KoktelPiece_30_5, Component);
REGISTER_CLASS(KoktelController_30_5, MiniGameInputController);

void KoktelPieceCircle_30_5::Describe(ClassInfo<KoktelPieceCircle_30_5>& info) {
  info.Field("posID", &KoktelPieceCircle_30_5::posID).Field("finalID", &KoktelPieceCircle_30_5::finalID);
  info.Operation("isOnGoodPos", &KoktelPieceCircle_30_5::isOnGoodPos);
}

void KoktelPieceCircle_30_5::Validate() {
  if (!Get<Collider>()) throw ContentError("a garnish is found on its place by its collider");
}

void KoktelPiece_30_5::Describe(ClassInfo<KoktelPiece_30_5>& info) {
  info.Field("triggers", &KoktelPiece_30_5::triggers);
}

void KoktelPiece_30_5::Validate() {
  if (triggers.size() != kRingSize) throw ContentError("a plate has six places round it");
  if (!Get<Collider>()) throw ContentError("a plate takes its taps by a collider");
}

std::vector<Ref<KoktelPieceCircle_30_5>> KoktelPiece_30_5::getTriggerPieces() const {
  std::vector<Ref<KoktelPieceCircle_30_5>> found;
  // The result keeps the order of the places, which is how RotatePieces knows each garnish's next
  // neighbour.
  for (const auto& place : triggers) {
    // The garnishes take no presses, so that a tap goes to the plate under them: ask on every layer.
    for (const auto& collider : Physics::AllInCircle(place->Position(), kPlaceReach, LayerMask::All())) {
      // The search may also meet colliders that belong to no garnish, such as the plate's own;
      // these are passed over.
      if (const auto circle = collider->Get<KoktelPieceCircle_30_5>()) {
        found.push_back(circle);
        // At most one garnish is taken per place, so an empty place makes the list shorter than
        // six.
        break;
      }
    }
  }
  return found;
}

void KoktelController_30_5::Describe(ClassInfo<KoktelController_30_5>& info) {
  info.Field("normalObj", &KoktelController_30_5::normalObj)
      .Field("skipObj", &KoktelController_30_5::skipObj)
      .Field("allPieces", &KoktelController_30_5::allPieces)
      .Field("finished", &KoktelController_30_5::finished)
      .Field("rotating", &KoktelController_30_5::rotating);
}

void KoktelController_30_5::Validate() {
  if (allPieces.empty()) throw ContentError("the plates need their garnishes");
  if (!normalObj || !skipObj) throw ContentError("the plates need their normalObj and skipObj");
  // CheckFinish runs only after a turn, so a tray that is already laid would not be noticed at the
  // start.
  if (std::ranges::all_of(allPieces, [](const auto& circle) { return circle->isOnGoodPos(); }))
    throw ContentError("the garnishes must not start on their places");
}

void KoktelController_30_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempKoktel = hit.Get<KoktelPiece_30_5>();
  if (tempKoktel) BlockAnimation("press");
}

void KoktelController_30_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempKoktel && isClick) RotateOnClick();
  // Cleared only now, since RotateOnClick reads it.
  tempKoktel = nullptr;
  UnblockAnimation("press");
}

void KoktelController_30_5::RotateOnClick() {
  // A tap during a turn is dropped, not saved for later.
  if (!rotating) Run(RotatePieces(tempKoktel->getTriggerPieces()));
}

Routine KoktelController_30_5::RotatePieces(std::vector<Ref<KoktelPieceCircle_30_5>> plociceList) {
  BlockAnimation("RotatePieces");
  // A plate that misses a garnish on one of its places stays as it is.
  if (plociceList.size() != kRingSize) {
    // The block set above has to be lifted on this early way out too.
    UnblockAnimation("RotatePieces");
    co_return;
  }
  Puzzle::React("plocicaRotate");
  rotating = true;
  std::vector<Vec3> starts;
  // The starting points are kept because the garnishes move during the slide; aiming at their live
  // positions would chase a moving target.
  for (const auto& circle : plociceList) starts.push_back(circle->object->Position());
  co_await Timed(kTurnSeconds, [&](float t) {
    for (int k = 0; k < kRingSize; ++k) {
      // Each garnish slides in a straight line to the next one's start, and the remainder sends
      // the last, 5, to start 0, which closes the ring.
      plociceList[k]->object->SetPosition(Lerp(starts[k], starts[(k + 1) % kRingSize], t));
    }
  });
  // Saved because the loop overwrites it before the last garnish needs it. Place numbers 1 2 3 4 5
  // 6 become 2 3 4 5 6 1.
  const int firstPlace = plociceList[0]->posID;
  for (int k = 0; k < kRingSize; ++k) {
    plociceList[k]->posID = k + 1 < kRingSize ? plociceList[k + 1]->posID : firstPlace;
    // Sets each garnish exactly on its place, so that the next lookup finds it within its small
    // reach.
    plociceList[k]->object->SetPosition(starts[(k + 1) % kRingSize]);
  }
  rotating = false;
  CheckFinish();
  UnblockAnimation("RotatePieces");
}

void KoktelController_30_5::CheckFinish() {
  // Garnishes with a negative finalID pass wherever they stand, so only the others hold up the
  // end.
  if (std::ranges::all_of(allPieces, [](const auto& circle) { return circle->isOnGoodPos(); })) Finish();
}

void KoktelController_30_5::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void KoktelController_30_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

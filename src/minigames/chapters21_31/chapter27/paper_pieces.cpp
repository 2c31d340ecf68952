/*
 * Lets paper pieces be dragged onto slots of the same number. At the start each piece finds its
 * slot and ignores the other colliders, so its trigger events tell whether it lies over its own
 * place. The controller moves the held piece inside a clamped area and calls TrySet on release.
 * Its list holds the loose pieces from bottom to top; a placed one leaves the list, and the game
 * ends when no unset piece remains.
 */
#include "minigames/chapters21_31/chapter27/paper_pieces.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// Wide enough to take in the whole close-up.
constexpr float kEverywhere = 3000;
// Loose pieces are drawn from 5 upwards and placed ones at 1, so a placed piece stays beneath
// those still in play.
constexpr int kFirstOrder = 5;
constexpr int kPlacedOrder = 1;
constexpr float kDepthPerPlace = -0.01f;
}  // namespace

REGISTER_CLASS(Slot_27_2, Component);
REGISTER_CLASS(Piece_27_2, Component);
REGISTER_CLASS(PuzzleController_27_2, MiniGameInputController);

void Slot_27_2::Describe(ClassInfo<Slot_27_2>& info) { info.Field("ID", &Slot_27_2::ID); }

void Piece_27_2::Describe(ClassInfo<Piece_27_2>& info) {
  info.Field("ID", &Piece_27_2::ID);
  info.Operation("Set", &Piece_27_2::Set);
}

void Piece_27_2::Validate() {
  if (!Get<Renderer>() || !Get<PolygonCollider>() || !Get<CircleCollider>())
    throw ContentError("a paper piece needs its sprite, a PolygonCollider and a CircleCollider");
}

void Piece_27_2::OnStart() {
  sprite = Get<Renderer>();
  boxCollider = Get<PolygonCollider>();
  circleCollider = Get<CircleCollider>();
  // A piece only ever meets its own slot.
  for (const auto collider : Physics::AllInCircle(object->Position(), kEverywhere)) {
    const auto slot = collider->Get<Slot_27_2>();
    // The slot must already exist when the piece starts, because the search is made once. Skipping
    // the rest of the loop keeps this one pair of colliders able to meet.
    if (slot && slot->ID == ID) {
      mySlot = collider;
      continue;
    }
    Physics::Ignore(boxCollider, collider);
    Physics::Ignore(circleCollider, collider);
  }
  if (!mySlot) Log::Error("paper piece {} has no slot", ID);
}

void Piece_27_2::OnTriggerEnter(Ref<Collider> other) {
  if (other == mySlot) currentSlot = mySlot;
}

// The other collider is not compared, because OnStart made the piece ignore those it found apart
// from its slot.
void Piece_27_2::OnTriggerExit(Ref<Collider> /*other*/) { currentSlot = nullptr; }

// Returns false and changes nothing unless the piece is over its slot. Otherwise it snaps into
// place and both it and the slot lose their colliders, so it cannot be picked up again.
bool Piece_27_2::TrySet() {
  if (!mySlot || currentSlot != mySlot) return false;
  object->SetPosition(mySlot->object->Position());
  boxCollider->SetEnabled(false);
  circleCollider->SetEnabled(false);
  mySlot->SetEnabled(false);
  sprite->order = kPlacedOrder;
  return true;
}

// The disabled polygon collider is itself the record of being placed, so switching it off for
// another reason would make the piece count as set.
bool Piece_27_2::Set() const { return boxCollider && !boxCollider->IsEnabled(); }

void PuzzleController_27_2::Describe(ClassInfo<PuzzleController_27_2>& info) {
  info.Field("pieces", &PuzzleController_27_2::pieces)
      .Field("clampBounds", &PuzzleController_27_2::clampBounds)
      .Field("canClick", &PuzzleController_27_2::canClick)
      .Field("normalObj", &PuzzleController_27_2::normalObj)
      .Field("skipObj", &PuzzleController_27_2::skipObj);
}

void PuzzleController_27_2::Validate() {
  if (pieces.empty()) throw ContentError("the poster takes at least one piece");
  if (clampBounds.x <= 0 || clampBounds.y <= 0) throw ContentError("clampBounds needs a width and a height");
  if (!normalObj || !skipObj) throw ContentError("the poster needs its normalObj and skipObj");
}

void PuzzleController_27_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  dragStartPosition = position;
  currentPiece = hit.Get<Piece_27_2>();
  if (!currentPiece) return;
  SetSpriteOrder(currentPiece);
  Puzzle::React("paperPress");
  // Read after SetSpriteOrder, which changes the depth; an earlier reading would make Holding put
  // the old depth back.
  tempStartPosition = currentPiece->object->Position();
}

void PuzzleController_27_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!canClick || !currentPiece) return;
  // Measured from the start of the drag and not from the last frame, so the piece keeps its offset
  // from the finger and comes back in step after being held at an edge.
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  const Vec3 centre = object->Position();
  // With bounds of 800 by 600 and a fit of 1, the centre of the piece may go 400 to either side
  // and 300 up or down.
  const Vec2 half = clampBounds * 0.5f * Puzzle::Fit();
  clampedPosition = tempStartPosition + Vec3(travel.x, travel.y, 0);
  clampedPosition.x = std::clamp(clampedPosition.x, centre.x - half.x, centre.x + half.x);
  clampedPosition.y = std::clamp(clampedPosition.y, centre.y - half.y, centre.y + half.y);
  currentPiece->object->SetPosition(clampedPosition);
}

void PuzzleController_27_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick || !currentPiece) return;
  Puzzle::React("paperRelease");
  // Once off the list, a placed piece keeps its low drawing order when SetSpriteOrder numbers the
  // rest anew.
  if (currentPiece->TrySet()) std::erase(pieces, currentPiece);
  currentPiece = nullptr;
  FixZOffset();
  if (GameCompleted()) Finish();
}

// The end of the list is the top. With three pieces, pressing the first moves it to the end: the
// other two get orders 5 and 6, and it gets 7.
void PuzzleController_27_2::SetSpriteOrder(Ref<Piece_27_2> setOnTopPiece) {
  std::erase(pieces, setOnTopPiece);
  pieces.push_back(setOnTopPiece);
  for (int i = 0; i < std::ssize(pieces); ++i) pieces[i]->Sprite()->order = i + kFirstOrder;
  FixZOffset();
}

void PuzzleController_27_2::FixZOffset() {
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const auto piece = pieces[i]->object;
    // Each place lowers the local depth by 0.01, so the third piece lies at -0.02. Released calls
    // this again because a piece that leaves the list shifts those after it.
    piece->SetLocalPosition(WithZ(piece->LocalPosition(), kDepthPerPlace * i));
  }
}

// Placed pieces have been removed by Released, so after the last one the list is empty and this is
// true.
bool PuzzleController_27_2::GameCompleted() const {
  return std::ranges::all_of(pieces, [](const Ref<Piece_27_2>& piece) { return piece->Set(); });
}

void PuzzleController_27_2::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

// The loose pieces stay where they are on a skip; the solved picture is shown instead.
void PuzzleController_27_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}

/*
 * Turns two rings of slots against each other and moves pieces between them. Each piece knows
 * mySlotIndex, its slot in its own ring, and nextSlotIndex, the slot facing it in the other. A
 * button turns the pivot and shifts the facing indices to match; a tap on a piece sends it across
 * if the facing slot is free. The win test ignores these indices and looks for colliders at the
 * finish spots, so the indices and what stands on the board have to be kept in step. canClick is
 * off during a turn.
 */
#include "minigames/chapters21_31/chapter23/ring_slots.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kSlots = 8;
constexpr float kTurnSeconds = 0.15f;
constexpr float kCheckDelay = 0.1f;
constexpr float kSpotReach = 0.1f;
constexpr float kCheckerReach = 3000;
constexpr Color kWhite{1, 1, 1, 1};

// The remainder of a negative number is negative in C++, hence the added kSlots: -1 gives 7, and 8
// gives 0.
int Wrap(int index) { return (index % kSlots + kSlots) % kSlots; }
}  // namespace

REGISTER_CLASS(MovingPiece_23_5, Component);
REGISTER_CLASS(Slot_23_5, Component);
REGISTER_CLASS(FinishSlots_23_5, Component);
REGISTER_CLASS(Button_23_5, Component);
REGISTER_CLASS(StaticSlot_23_5, Component);
REGISTER_CLASS(Checker_23_5, Component);
REGISTER_CLASS(CirclesController_23_5, MiniGameInputController);

void MovingPiece_23_5::Describe(ClassInfo<MovingPiece_23_5>& info) {
  info.Field("nextSlotIndex", &MovingPiece_23_5::nextSlotIndex)
      .Field("mySlotIndex", &MovingPiece_23_5::mySlotIndex)
      .Field("ID", &MovingPiece_23_5::ID)
      .Field("inner", &MovingPiece_23_5::inner);
}

void Slot_23_5::Describe(ClassInfo<Slot_23_5>& info) {
  info.Field("free", &Slot_23_5::free).Field("correctID", &Slot_23_5::correctID);
}

void FinishSlots_23_5::Describe(ClassInfo<FinishSlots_23_5>& info) {
  info.Field("finalPiece", &FinishSlots_23_5::finalPiece);
}

void Button_23_5::Describe(ClassInfo<Button_23_5>& info) {
  info.Field("left", &Button_23_5::left);
  info.Operation("SetButtonColor", &Button_23_5::SetButtonColor);
}

void Button_23_5::OnStart() { sr = object->Get<Sprite>(); }

void Button_23_5::SetButtonColor(Color color) { sr->color = color; }

void StaticSlot_23_5::Describe(ClassInfo<StaticSlot_23_5>& info) {
  info.Field("correctID", &StaticSlot_23_5::correctID).Field("currentID", &StaticSlot_23_5::currentID);
}

void Checker_23_5::Describe(ClassInfo<Checker_23_5>& info) { info.Field("free", &Checker_23_5::free); }

void Checker_23_5::OnStart() {
  myCollider = object->Get<Collider>();
  // Leaves the checker able to touch nothing but moving pieces among the colliders found around it
  // at the start; one that appears later is not covered.
  for (const Ref<Collider> other : Physics::AllInCircle(object->Position(), kCheckerReach)) {
    if (other != myCollider && !other->Get<MovingPiece_23_5>()) Physics::Ignore(myCollider, other);
  }
}

void Checker_23_5::Occupied(Ref<Collider> other) {
  Log::Debug("{}", other->object->name);
  free = false;
}

void CirclesController_23_5::Describe(ClassInfo<CirclesController_23_5>& info) {
  info.Field("degreesPerSecond", &CirclesController_23_5::degreesPerSecond)
      .Field("pivot", &CirclesController_23_5::pivot)
      .Field("controlButton", &CirclesController_23_5::controlButton)
      .Field("currentPiece", &CirclesController_23_5::currentPiece)
      .Field("buttonL", &CirclesController_23_5::buttonL)
      .Field("buttonR", &CirclesController_23_5::buttonR)
      .Field("innerSlots", &CirclesController_23_5::innerSlots)
      .Field("outerSlots", &CirclesController_23_5::outerSlots)
      .Field("innerPieces", &CirclesController_23_5::innerPieces)
      .Field("outerPieces", &CirclesController_23_5::outerPieces)
      .Field("outerParent", &CirclesController_23_5::outerParent)
      .Field("innerParent", &CirclesController_23_5::innerParent)
      .Field("finishSlots", &CirclesController_23_5::finishSlots)
      .Field("pressColor", &CirclesController_23_5::pressColor)
      .Field("puzzleMask", &CirclesController_23_5::puzzleMask)
      .Field("canClick", &CirclesController_23_5::canClick)
      .Field("normalObj", &CirclesController_23_5::normalObj)
      .Field("skipObj", &CirclesController_23_5::skipObj);
}

void CirclesController_23_5::Validate() {
  if (innerSlots.size() != kSlots || outerSlots.size() != kSlots) throw ContentError("each ring has eight slots");
  for (const auto& ring : {innerPieces, outerPieces}) {
    for (const Ref<MovingPiece_23_5> piece : ring) {
      // An index that wrapping would change lies outside 0 to 7: -1 wraps to 7 and is refused.
      // MovePiece looks slots up by these numbers.
      if (Wrap(piece->nextSlotIndex) != piece->nextSlotIndex || Wrap(piece->mySlotIndex) != piece->mySlotIndex) {
        throw ContentError(fmt::format("{}: slot indices run from 0 to 7", piece->object->name));
      }
    }
  }
  if (!pivot || !outerParent || !innerParent || !normalObj || !skipObj) {
    throw ContentError("it takes the pivot, both rings' parents, and the board as played and solved");
  }
}

void CirclesController_23_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  controlButton = hit.Get<Button_23_5>();
  currentPiece = hit.Get<MovingPiece_23_5>();
  if (controlButton) {
    BlockAnimation("press");
    controlButton->SetButtonColor(pressColor);
    // The rings shift against each other, so what one gains the other loses. On a left press, an
    // inner piece that faced outer slot 0 now faces 7, while an outer piece that faced inner slot
    // 7 now faces 0. mySlotIndex does not change, because a turn leaves each piece in its own
    // slot.
    const int inward = controlButton->left ? -1 : 1;
    for (const Ref<MovingPiece_23_5> piece : innerPieces) piece->nextSlotIndex = Wrap(piece->nextSlotIndex + inward);
    for (const Ref<MovingPiece_23_5> piece : outerPieces) piece->nextSlotIndex = Wrap(piece->nextSlotIndex - inward);
    Run(SmoothRotate(controlButton->left ? 1.0f : -1.0f));
  }
  if (currentPiece) {
    BlockAnimation("press");
    canClick = false;
    MovePiece(currentPiece);
    canClick = true;
    // The current puzzle is taken now, at the tap, and not when the delayed check runs, so a win
    // goes to the puzzle in which the piece was moved.
    CallAfter("CheckFinish", kCheckDelay, [this, minigame = Puzzle::Current()] { CheckFinish(minigame); });
  }
}

// Carries a piece over to the other ring. An inner piece in slot 2 that faces outer slot 5 frees
// inner 2, takes outer 5 and ends as an outer piece with the two indices swapped, so that a second
// tap would bring it back.
void CirclesController_23_5::MovePiece(Ref<MovingPiece_23_5> piece) {
  const Ref<Slot_23_5> facing = (piece->inner ? outerSlots : innerSlots).at(piece->nextSlotIndex);
  // A taken slot ends the move before anything has changed.
  if (!facing->free) return;
  Puzzle::React("movePiece");
  piece->MoveToSlot(facing->object->Position());
  (piece->inner ? innerSlots : outerSlots).at(piece->mySlotIndex)->free = true;
  // The flip stands between two groups of lines: the slots above are chosen by the ring the piece
  // leaves, the parent and lists below by the ring it joins.
  piece->inner = !piece->inner;
  facing->free = false;
  std::swap(piece->nextSlotIndex, piece->mySlotIndex);
  piece->object->SetParent(piece->inner ? innerParent : outerParent);
  std::erase(piece->inner ? outerPieces : innerPieces, piece);
  (piece->inner ? innerPieces : outerPieces).push_back(piece);
}

Routine CirclesController_23_5::SmoothRotate(float side) {
  Puzzle::React("rotateRing");
  // A press during the turn would shift the indices again and measure its end from a pivot that is
  // only part of the way round.
  canClick = false;
  // degreesPerSecond serves as the whole angle of one turn, while kTurnSeconds sets how long it
  // takes. The indices move by one slot for each turn, so the angle has to match the distance
  // between slots.
  const float end = pivot->Angle() + degreesPerSecond * side;
  co_await BusyWith("Rotate", Moves::TurnTo(pivot, end, kTurnSeconds));
  // Opened before the win test, because Finish closes it again; the other way round, a finished
  // board would take presses.
  canClick = true;
  if (GameCompleted()) Finish();
}

void CirclesController_23_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Comes before the canClick test, so a button let go during the turn still gets its colour back.
  if (controlButton) controlButton->SetButtonColor(kWhite);
  if (!canClick) return;
  UnblockAnimation("press");
  controlButton = {};
  currentPiece = {};
}

bool CirclesController_23_5::GameCompleted() const {
  for (const Ref<FinishSlots_23_5> spot : finishSlots) {
    const std::vector<Ref<Collider>> found = Physics::AllInCircle(spot->object->Position(), kSpotReach, puzzleMask);
    // A spot with a finalPiece needs that piece as the first collider found; a spot without one
    // has to be empty.
    const bool passes = spot->finalPiece ? !found.empty() && found.front()->object == spot->finalPiece : found.empty();
    if (!passes) return false;
  }
  return true;
}

void CirclesController_23_5::CheckFinish(Ref<MinigameObject> minigame) {
  // The delayed check may arrive after a turn or a skip has already finished the game, and must
  // not finish it a second time.
  if (!finished && GameCompleted()) Finish(minigame);
}

void CirclesController_23_5::Finish(Ref<MinigameObject> minigame) {
  canClick = false;
  finished = true;
  Log::Debug("<color=green>Finished!</color>");
  // The delayed check after a tap brings its puzzle along; a turn or a skip brings none and
  // finishes without naming one.
  if (minigame) {
    Puzzle::Finish(minigame);
  } else {
    Puzzle::Finish();
  }
}

void CirclesController_23_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}

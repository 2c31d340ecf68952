/*
 * Carries a stick with the finger, counts the carries that shift it, and judges the board by what
 * the slots have felt. A press picks the stick and notes where it and the finger were, holding
 * moves it by the finger's travel, and the release counts the move and, at the third, finishes or
 * resets. Trigger reports keep each slot's stick up to date in between, so judging reads the slots
 * and measures no distance. Once canClick is off, presses, drags and releases change nothing here.
 */
#include "minigames/chapters21_31/chapter25/slot_sticks.h"

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kMovesPerLook = 3;
/// Wide enough to find every collider of the close-up, however small it is when it first shows.
constexpr float kEverything = 3000;
constexpr float kStartDepth = -1;
}  // namespace

REGISTER_CLASS(Stick_25_2, Component);
REGISTER_CLASS(Slot_25_2, Component);
REGISTER_CLASS(PuzzleController_25_2, MiniGameInputController);

void Stick_25_2::Describe(ClassInfo<Stick_25_2>& info) {
  info.Field("ID", &Stick_25_2::ID).Field("startPos", &Stick_25_2::startPos);
}

void Stick_25_2::Validate() {
  if (!startPos) throw ContentError("a stick needs its startPos");
  if (!Get<Sprite>() || !Get<PolygonCollider>())
    throw ContentError("a stick is drawn by a sprite and hit by a polygon");
}

void Stick_25_2::OnStart() {
  look = Get<Sprite>();
  polyCollider = Get<PolygonCollider>();
}

void Stick_25_2::ResetPosition() {
  const Vec3 start = startPos->Position();
  // Only x and y come from the marker: one at (2, 3, 5) puts the stick at (2, 3, -1).
  object->SetPosition({start.x, start.y, kStartDepth});
}

bool Stick_25_2::Set() const { return polyCollider && !polyCollider->IsEnabled(); }

void Slot_25_2::Describe(ClassInfo<Slot_25_2>& info) { info.Field("ID", &Slot_25_2::ID); }

void Slot_25_2::OnStart() {
  myCollider = Get<CircleCollider>();
  if (!myCollider) throw ContentError("a slot feels its stick by a circle of its own");
  // From now on the slot feels sticks only.
  for (const Ref<Collider> collider : Physics::AllInCircle(object->Position(), kEverything, LayerMask::All())) {
    // The ignoring is set up once, pair by pair, so it covers the colliders found now and not ones
    // made later.
    if (!collider->Get<Stick_25_2>()) Physics::Ignore(collider, myCollider);
  }
}

void Slot_25_2::OnTriggerStay(Ref<Collider> other) {
  // The first stick felt is kept while others overlap the slot; a collider without a stick leaves
  // it null.
  if (!stick) stick = other->Get<Stick_25_2>();
}

// Any exit empties the slot, even when it is another stick that leaves; one still lying there is
// taken up again by its next stay report.
void Slot_25_2::OnTriggerExit(Ref<Collider> /*other*/) { stick = nullptr; }

void PuzzleController_25_2::Describe(ClassInfo<PuzzleController_25_2>& info) {
  info.Field("sticks", &PuzzleController_25_2::sticks)
      .Field("slots", &PuzzleController_25_2::slots)
      .Field("clampBounds", &PuzzleController_25_2::clampBounds)
      .Field("moves", &PuzzleController_25_2::moves)
      .Field("canClick", &PuzzleController_25_2::canClick);
}

void PuzzleController_25_2::Validate() {
  if (sticks.empty() || slots.empty()) throw ContentError("the board needs its sticks and its slots");
  if (clampBounds.x <= 0 || clampBounds.y <= 0) throw ContentError("the sticks' box needs a width and a height");
}

void PuzzleController_25_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick) return;
  dragStartPosition = position;
  currentStick = hit.Get<Stick_25_2>();
  if (!currentStick) return;
  Puzzle::Simulate("stickLifted");
  SetSpriteOrder(currentStick);
  tempStartPosition = currentStick->object->Position();
}

void PuzzleController_25_2::SetSpriteOrder(Ref<Stick_25_2> setOnTopStick) {
  // Taking the stick out and adding it at the end keeps the order of the others: pressing A in A,
  // B, C gives B 1, C 2, A 3.
  std::erase(sticks, setOnTopStick);
  sticks.push_back(setOnTopStick);
  for (int i = 0; i < std::ssize(sticks); ++i) Puzzle::SetOrder(sticks[i]->object, i + 1);
}

void PuzzleController_25_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!canClick || !currentStick) return;
  // The finger's travel is added to the stick's own start, so the stick does not jump to the
  // pressed point.
  const Vec3 travel = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  // The box lies about the board wherever the close-up opens.
  DragBox box = DragBox::Within(clampBounds.x / 2, clampBounds.y / 2);
  box.shrinks = false;
  clampedPosition = box.Limit(tempStartPosition + travel, object->Position());
  currentStick->object->SetPosition(clampedPosition);
}

void PuzzleController_25_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!canClick) return;
  if (currentStick) {
    const Vec3 moved = currentStick->object->Position() - tempStartPosition;
    // A squared length of 1e-10 is a distance of 0.00001, so a tap, or a drag that ends where it
    // began, costs no move.
    if (glm::dot(moved, moved) >= 1e-10f) {
      ++moves;
      Puzzle::Simulate("stickLaid");
    }
  }
  if (moves < kMovesPerLook) return;
  if (GameCompleted()) {
    Finish();
  } else {
    ResetGame();
  }
}

bool PuzzleController_25_2::GameCompleted() const {
  return std::ranges::all_of(slots, [](Ref<Slot_25_2> slot) { return slot->Correct(); });
}

void PuzzleController_25_2::ResetGame() {
  for (const Ref<Stick_25_2> stick : sticks) stick->ResetPosition();
  moves = 0;
}

void PuzzleController_25_2::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void PuzzleController_25_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

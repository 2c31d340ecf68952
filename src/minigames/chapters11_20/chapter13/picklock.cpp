/*
 * Deals the parts in a random order and lets the player restore the row by drags or by pairs of
 * clicks. A press notes the part and its slot, holding decides between a tap and a drag, and the
 * release follows that choice. Both ways change `currentOrder` first; LayOut then turns the order
 * into positions, and FinishTest compares it with `finalOrder`. `enableInteraction` shuts out
 * input while two parts trade by clicks and after the finish, when a holder glides up by a routine
 * of its own.
 */
#include "minigames/chapters11_20/chapter13/picklock.h"

#include <algorithm>

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kRaise = 0.5f;
constexpr float kTapSeconds = 0.15f;
constexpr float kRowEdge = 4;
constexpr int kLyingOrder = 1, kMovingOrder = 2;
constexpr float kRiseDelay = 0.25f;
constexpr float kRiseHeight = 1.68f;
/// Local units in each frame, whatever its length.
constexpr float kRiseStep = 0.15f;
constexpr std::string_view kClicked = "puzzlePieceClicked";

Vec3 Raised(Vec3 position, float by) { return WithY(position, position.y + by); }
}  // namespace

REGISTER_CLASS(KalauzHolder13_5, Component);
REGISTER_CLASS(KalauzController13_5, MiniGameInputController);

void KalauzHolder13_5::Rise(Ref<KalauzController13_5> controller, Vec3 target) { Run(Glide(controller, target)); }

Routine KalauzHolder13_5::Glide(Ref<KalauzController13_5> controller, Vec3 target) {
  // Set before the delay, so that a close during the wait also puts the holder at its target.
  rising = target;
  controller->BlockAnimation("FinishAnimation");
  controller->enableInteraction = false;
  co_await Seconds(kRiseDelay);
  while (SquaredLength(object->LocalPosition() - target) >= 1e-10f) {
    const Vec3 left = target - object->LocalPosition();
    // The last step lands exactly on the target, which ends the loop: a way of 1.68 takes eleven
    // steps of 0.15 and one of 0.03.
    object->SetLocalPosition(
        glm::length(left) < kRiseStep ? target : object->LocalPosition() + left / glm::length(left) * kRiseStep);
    co_await NextFrame();
  }
  rising.reset();
  if (controller) controller->UnblockAnimation("FinishAnimation");
}

void KalauzHolder13_5::OnDisable() {
  // Closed in mid-glide, the holder is up when the close-up opens again.
  if (rising) object->SetLocalPosition(*std::exchange(rising, std::nullopt));
}

void KalauzController13_5::Describe(ClassInfo<KalauzController13_5>& info) {
  info.Field("partsHolder", &KalauzController13_5::partsHolder)
      .Field("partsHolderSkip", &KalauzController13_5::partsHolderSkip)
      .Field("currentOrder", &KalauzController13_5::currentOrder)
      .Field("deltaPosition", &KalauzController13_5::deltaPosition)
      .Field("time", &KalauzController13_5::time)
      .Field("offset", &KalauzController13_5::offset);
}

void KalauzController13_5::Validate() {
  if (currentOrder.size() < 2) throw ContentError("a picklock has at least two parts");
  if (!partsHolder || !partsHolderSkip) throw ContentError("it takes a holder of the parts and one that a skip shows");
  if (!partsHolder->Get<KalauzHolder13_5>() || !partsHolderSkip->Get<KalauzHolder13_5>())
    throw ContentError("both holders need a KalauzHolder13_5 to glide on");
  for (const Ref<SceneObject> part : currentOrder) {
    if (!part->Get<BoxCollider>() || !part->Get<Renderer>())
      throw ContentError("each part needs a box collider and a sprite");
  }
}

void KalauzController13_5::OnStart() {
  finalOrder = currentOrder;
  enableInteraction = true;
  // Read before the shuffle, so the row starts at the left edge of the part that is first in the
  // solution: a centre of -3 and a width of 2 give -4.
  startPointX = currentOrder[0]->LocalPosition().x - Width(currentOrder[0]) / 2;
  // It may deal the solved order, which the first release then finishes.
  Rng().Shuffle(currentOrder);
  LayOut();
  ReportStarted("picklock_13_5");
}

float KalauzController13_5::Width(Ref<SceneObject> part) const { return part->Get<BoxCollider>()->size.x; }
int KalauzController13_5::Order(Ref<SceneObject> part) const { return part->Get<Renderer>()->order; }
void KalauzController13_5::SetOrder(Ref<SceneObject> part, int order) const { Puzzle::SetOrder(part, order); }

// Places the parts from the left by their widths, with neighbours overlapping by `offset`: from
// -4, widths of 1 and 2 give centres at -3.5 and -2.03. The held part stays with the finger and
// only has its slot noted; selected parts are left where they are.
void KalauzController13_5::LayOut() {
  float x = startPointX;
  for (const Ref<SceneObject> part : currentOrder) {
    const float width = Width(part);
    const Vec3 slot{x + width / 2, part->LocalPosition().y, part->LocalPosition().z};
    if (part == pressed) {
      pressedPosition = slot;
    } else if (part != selected_1 && part != selected_2) {
      part->SetLocalPosition(slot);
    }
    x += width - offset;
  }
}

void KalauzController13_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  const Ref<SceneObject> part = hit.Object();
  if (enableInteraction && part && std::ranges::find(currentOrder, part) != currentOrder.end()) {
    pressed = part;
    SetOrder(pressed, Order(pressed) + 1);
    pressedIndex = static_cast<int>(std::ranges::find(currentOrder, part) - currentOrder.begin());
    tempStartPosition = pressed->LocalPosition();
    // The slot lies at resting height, so a part that a click has raised has the raise taken off.
    pressedPosition = pressed == selected_1 ? Raised(tempStartPosition, -kRaise) : tempStartPosition;
    dragStartPosition = inputPressedPosition = position;
    deltaTime = 0;
    click = true;
  } else {
    pressed = nullptr;
    Deselect();
  }
  if (pressed) BlockAnimation("press");
}

void KalauzController13_5::Deselect() {
  if (!selected_1) return;
  // A drag of the raised part goes on from its resting height.
  if (pressed == selected_1) tempStartPosition = Raised(tempStartPosition, -kRaise);
  selected_1->SetLocalPosition(Raised(selected_1->LocalPosition(), -kRaise));
  selected_1 = nullptr;
  Puzzle::React(std::string(kClicked));
}

void KalauzController13_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  deltaTime += Clock::Delta();
  if (!enableInteraction || !pressed) return;
  // A tap must be both short and still: more than 0.15 seconds or more than `deltaPosition` makes
  // it a drag, and `click` then stays false until the next press.
  if (deltaTime <= kTapSeconds && Distance(position, inputPressedPosition) <= deltaPosition) return;
  click = false;
  // This frame only lowers the selected part; the drag moves from the next one on.
  if (selected_1) return Deselect();
  const Vec3 moved = Puzzle::ToWorld(position) - Puzzle::ToWorld(dragStartPosition);
  pressed->SetLocalPosition({std::clamp(tempStartPosition.x + moved.x, -kRowEdge, kRowEdge), tempStartPosition.y,
                             tempStartPosition.z + moved.z});
  PartDraging();
}

void KalauzController13_5::PartDraging() {
  SetOrder(pressed, kMovingOrder);
  const Vec3 at = pressed->LocalPosition();
  // A trade needs a move towards the neighbour as well as nearness to it, so a part held still
  // does not flip back and forth. With its slot at 0 and the neighbour at 1, a part at 0.6 that
  // moves right trades, as 0.6 is more than 0.4.
  const float fromPlace = Distance(at, pressedPosition);
  const auto nearer = [&](int index) { return fromPlace > Distance(currentOrder[index]->LocalPosition(), at); };
  int other = -1;
  if (pressedIndex > 0 && at.x < lastFrameXposition && nearer(pressedIndex - 1)) {
    other = pressedIndex - 1;
  } else if (pressedIndex < std::ssize(currentOrder) - 1 && at.x > lastFrameXposition && nearer(pressedIndex + 1)) {
    other = pressedIndex + 1;
  }
  if (other >= 0) {
    std::swap(currentOrder[pressedIndex], currentOrder[other]);
    pressedIndex = other;
    LayOut();
  }
  lastFrameXposition = at.x;
}

void KalauzController13_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (isClick && enableInteraction && pressed && click) return PartClicked();
  if (!pressed) return;
  SetOrder(pressed, kLyingOrder);
  const Ref<SceneObject> part = pressed;
  FinishTest();
  part->SetLocalPosition(pressedPosition);
  pressed = nullptr;
}

void KalauzController13_5::PartClicked() {
  if (pressed == selected_1) return Deselect();
  Puzzle::React(std::string(kClicked));
  if (!selected_1) {
    selected_1 = pressed;
    selected_1->SetLocalPosition(Raised(selected_1->LocalPosition(), kRaise));
    return;
  }
  enableInteraction = false;
  // Cleared, or LayOut at the end of the trade would take the part for a held one and not place
  // it.
  const Ref<SceneObject> clicked = std::exchange(pressed, nullptr);
  std::iter_swap(std::ranges::find(currentOrder, selected_1), std::ranges::find(currentOrder, clicked));
  selected_2 = clicked;
  // The routine has its own references to both parts, so the members can be cleared while it runs.
  Run(ReplacePositions(selected_1, clicked));
  selected_1 = selected_2 = nullptr;
}

// The first part is already up, so the phases are the lift of the second, the slide and the drop:
// 0.36 seconds in all at the default `time`. The order of the row was changed before the start.
Routine KalauzController13_5::ReplacePositions(Ref<SceneObject> part1, Ref<SceneObject> part2) {
  BlockAnimation("ReplacePositions");
  lerpValue = 0;
  Vec3 rest1 = Raised(part1->LocalPosition(), -kRaise), rest2 = part2->LocalPosition();
  const Vec3 raised1 = part1->LocalPosition(), raised2 = Raised(part2->LocalPosition(), kRaise);
  SetOrder(part1, kMovingOrder);
  SetOrder(part2, kMovingOrder);
  co_await Timed(time, [&](float t) { part2->SetLocalPosition(Lerp(rest2, raised2, t)); });
  co_await Timed(time, [&](float t) {
    part1->SetLocalPosition(Lerp(raised1, raised2, t));
    part2->SetLocalPosition(Lerp(raised2, raised1, t));
  });
  // Each lands at the other's place, at its own height.
  std::swap(rest1.y, rest2.y);
  co_await Timed(time, [&](float t) {
    part1->SetLocalPosition(Lerp(raised2, rest2, t));
    part2->SetLocalPosition(Lerp(raised1, rest1, t));
  });
  // A trade between parts of unequal width shifts the slots around them, so the whole row is laid
  // out anew.
  LayOut();
  SetOrder(part1, kLyingOrder);
  SetOrder(part2, kLyingOrder);
  // Comes before the test, which turns input off again if the row is solved; the other way round,
  // a finished puzzle would take input.
  enableInteraction = true;
  FinishTest();
  UnblockAnimation("ReplacePositions");
}

void KalauzController13_5::FinishTest() {
  enableInteraction = false;
  if (currentOrder != finalOrder) {
    enableInteraction = true;
    return;
  }
  FinishAnimation(partsHolder);
  ReportCompleted();
  Done();
}

void KalauzController13_5::FinishAnimation(Ref<SceneObject> objToMove) {
  // Both holders take x and z from `partsHolder`, even when a skip has just hidden it.
  const Vec3 holder = partsHolder->LocalPosition();
  objToMove->Get<KalauzHolder13_5>()->Rise(Ref<KalauzController13_5>(this), {holder.x, kRiseHeight, holder.z});
}

void KalauzController13_5::Done() {
  Puzzle::Finish();
  enableInteraction = false;
}

void KalauzController13_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  partsHolder->SetActive(false);
  partsHolderSkip->SetActive(true);
  FinishAnimation(partsHolderSkip);
  Done();
}

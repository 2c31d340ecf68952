/*
 * Deals the tiles onto one another's places, lets the player swap them by taps or drags, and
 * finishes when each is back where content put it. A press lifts a tile, and the release hands a
 * swap or a return to Launch, which blocks input and runs a glide for each flight. The last glide
 * to end calls LandAll, which opens input again and schedules CheckFinish. Hiding the object
 * during a glide also goes through LandAll, so a swap is completed and not left halfway.
 */
#include "minigames/framework/reusable/puzzle_switch_places_controller.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {

/// A hold is a drag after this long, or this far.
constexpr float kDragSeconds = 0.15f;
constexpr float kDragPixels = 5;
constexpr float kChosenGrowth = 0.2f;
constexpr int kLiftedOrders = 10;
constexpr float kGlideDelay = 0.1f;
/// For each frame, of the position and then of the scale.
constexpr float kGlideStep = 0.15f;
constexpr float kCheckDelay = 1;
constexpr float kSamePlace = 0.00001f;

void Grow(Ref<SceneObject> part, float by) { part->SetLocalScale(part->LocalScale() + Vec3(by, by, 0)); }

void ShiftOrder(Ref<SceneObject> part, int by) {
  for (const Ref<Renderer> renderer : part->GetAllBelow<Renderer>(Hidden::Include)) renderer->order += by;
}

}  // namespace

REGISTER_CLASS(PuzzleSwitchPlacesController, MiniGameInputController);

void PuzzleSwitchPlacesController::Describe(ClassInfo<PuzzleSwitchPlacesController>& info) {
  using Self = PuzzleSwitchPlacesController;
  info.Field("allParts", &Self::allParts)
      .Field("switchPlacesOnClick", &Self::switchPlacesOnClick)
      .Field("switchPlacesOnDrag", &Self::switchPlacesOnDrag)
      .Field("distanceFromOtherPosition", &Self::distanceFromOtherPosition)
      .Field("onTaken", &Self::onTaken)
      .Field("onLanded", &Self::onLanded);
}

void PuzzleSwitchPlacesController::OnStart() {
  // The solution has to be read before the deal below moves the tiles. Entry i belongs to tile i,
  // which CheckFinish relies on.
  for (const Ref<SceneObject> part : allParts) finalLocalPositions.push_back(part->LocalPosition());
  const std::vector<Vec3> dealt = ShufflePositions();
  for (size_t i = 0; i < allParts.size(); ++i) allParts[i]->SetLocalPosition(dealt[i]);
  enableInteraction = true;
}

std::vector<Vec3> PuzzleSwitchPlacesController::ShufflePositions() const {
  std::vector<Vec3> dealt;
  for (const int place : DealUnsolved(std::ssize(allParts), Rng())) dealt.push_back(finalLocalPositions.at(place));
  return dealt;
}

void PuzzleSwitchPlacesController::OnDisable() {
  MiniGameInputController::OnDisable();
  // A drag cut short by hiding counts as no move: the tile returns to where it was pressed.
  if (const auto part = std::exchange(pressed, nullptr)) part->SetLocalPosition(pressedLocalPosition);
  if (!flights.empty()) LandAll();
}

void PuzzleSwitchPlacesController::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!enableInteraction || std::ranges::count(allParts, hitObject.Object()) == 0) return;
  pressed = hitObject.Object();
  pressedLocalPosition = pressed->LocalPosition();
  inputPressedPosition = position;
  deltaTime = 0;
  Lift(pressed);
  onTaken.Raise();
}

void PuzzleSwitchPlacesController::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  deltaTime += Clock::Delta();
  if (!pressed || !switchPlacesOnDrag || !IsDraging(position)) return;
  // A drag drops the choice made by an earlier tap and takes back the growth that marked it.
  if (const auto chosen = std::exchange(selected_1, nullptr)) Grow(chosen, -kChosenGrowth);
  pressed->SetPosition(WithZ(Puzzle::ToWorld(position), pressed->Position().z));
}

bool PuzzleSwitchPlacesController::IsDraging(Vec3 position) const {
  // Either limit is enough: 0.1 seconds and 3 pixels is not yet a drag, but 0.2 seconds is one
  // even with a still finger.
  return deltaTime > kDragSeconds || Distance(position, inputPressedPosition) > kDragPixels;
}

void PuzzleSwitchPlacesController::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // Emptied at once, because OnDisable would otherwise put the tile back on its old place after
  // the swap.
  const Ref<SceneObject> part = std::exchange(pressed, nullptr);
  if (!part) return;
  minigame = Puzzle::Current();
  if (isClick && switchPlacesOnClick) {
    // A slow tap has already pulled the tile under the finger.
    part->SetLocalPosition(pressedLocalPosition);
    PartClicked(part);
  } else if (switchPlacesOnDrag) {
    CheckClosestPosition(part);
  }
}

void PuzzleSwitchPlacesController::PartClicked(Ref<SceneObject> part) {
  Grow(part, kChosenGrowth);
  if (const auto chosen = std::exchange(selected_1, nullptr)) {
    // Both tiles are enlarged by now, and their glides shrink them again. Tapping the chosen tile
    // twice launches two flights to its own place, so it only shrinks back and is no longer
    // chosen.
    Launch({{chosen, part->LocalPosition()}, {part, chosen->LocalPosition()}});
  } else {
    selected_1 = part;
  }
}

void PuzzleSwitchPlacesController::CheckClosestPosition(Ref<SceneObject> part) {
  // Without this the dragged tile would be its own nearest neighbour, at distance 0.
  const auto isOther = [part](Ref<SceneObject> candidate) { return candidate != part; };
  if (const auto other = Puzzle::Nearest(allParts, part->Position(), distanceFromOtherPosition, isOther)) {
    // The other tile gets the place where the drag began, since the dragged tile's present
    // position is wherever the finger left it.
    Launch({{part, other->LocalPosition()}, {other, pressedLocalPosition}});
  } else {
    Launch({{part, pressedLocalPosition}});
  }
}

void PuzzleSwitchPlacesController::Lift(Ref<SceneObject> part) {
  // A tile is lifted on the press and again in Launch. Raising it once matters because LandAll
  // lowers each entry once, by the same 10.
  if (std::ranges::count(lifted, part) > 0) return;
  lifted.push_back(part);
  ShiftOrder(part, kLiftedOrders);
}

void PuzzleSwitchPlacesController::Launch(std::vector<Flight> moves) {
  // Input stays off because another launch would replace `flights` and reset the count while these
  // glides still run.
  enableInteraction = false;
  flights = std::move(moves);
  flightsEnded = 0;
  for (const Flight& flight : flights) {
    Lift(flight.part);
    Run(GoToLocalPosition(flight.part, flight.localPosition));
  }
}

Routine PuzzleSwitchPlacesController::GoToLocalPosition(Ref<SceneObject> part, Vec3 localPosition) {
  co_await Seconds(kGlideDelay);
  // The exact comparison needs MoveTowards to land on the target itself and not just near it.
  while (part->LocalPosition() != localPosition) {
    part->SetLocalPosition(MoveTowards(part->LocalPosition(), localPosition, kGlideStep));
    co_await NextFrame();
  }
  while (part->LocalScale() != Vec3(1)) {
    part->SetLocalScale(MoveTowards(part->LocalScale(), Vec3(1), kGlideStep));
    co_await NextFrame();
  }
  // In a swap the first glide to end makes the count 1 of 2 and leaves; the second makes it 2 and
  // lands both. `onLanded` is therefore raised once for a launch, and not when hiding lands the
  // tiles.
  if (++flightsEnded < flights.size()) co_return;
  LandAll();
  onLanded.Raise();
}

void PuzzleSwitchPlacesController::LandAll() {
  for (const Flight& flight : std::exchange(flights, {})) {
    flight.part->SetLocalPosition(flight.localPosition);
    flight.part->SetLocalScale(1);
  }
  for (const Ref<SceneObject> part : std::exchange(lifted, {})) ShiftOrder(part, -kLiftedOrders);
  enableInteraction = true;
  // Drops a check still pending from an earlier landing, so the wait starts anew with each move.
  CancelAllCalls();
  CallAfter("CheckFinish", kCheckDelay, &PuzzleSwitchPlacesController::CheckFinish);
}

void PuzzleSwitchPlacesController::CheckFinish() {
  const auto isHome = [](Ref<SceneObject> part, Vec3 home) {
    return Distance(part->LocalPosition(), home) < kSamePlace;
  };
  // Tile i is compared with place i, so two tiles that look alike are still not interchangeable.
  if (!std::ranges::equal(allParts, finalLocalPositions, isHome)) return Log::Info("NOT FINISHED");
  Log::Info("FINISHED");
  // A move that was asked for during the wait has not begun yet, and would spoil the picture.
  StopAllRoutines();
  // A tile tapped once during the wait stands at 1.2, and with the routines stopped no glide would
  // shrink it.
  for (const Ref<SceneObject> part : allParts) part->SetLocalScale(1);
  flights.clear();
  pressed = nullptr;
  enableInteraction = false;
  Puzzle::Finish(minigame);
}

/*
 * Lets the player turn three rings by finger and, at each release, tests whether they are lined up
 * in one of two windows of angles. A hit calls one of the two journeys, which flips the shared
 * flag for where the level stands, raises a reaction and finishes the mini-game. A second
 * component listens on the hint bus, answers one reaction with alternating journeys, and prompts
 * the level's tasks when its checks pass.
 */
#include "minigames/chapters01_10/chapter10/time_rings.h"

#include <array>

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/tasks/single_level_controller.h"

namespace {

constexpr std::array kRingReactions{"SmallRotate", "MediumRotate", "LargeRotate"};
/// Degrees from the plain mean of the rings' angles.
constexpr float kTolerance = 8;

struct Window {
  // Both ends are excluded: a mean of exactly 280 does not count as the past.
  bool Holds(float angle) const { return angle > from && angle < to; }

  float from, to;
};
// The two ranges do not overlap, so one release can start one journey at most.
constexpr Window kPast{280, 330}, kFuture{100, 150};

}  // namespace

REGISTER_CLASS(PastFuturePiece_10_4, Component);
REGISTER_CLASS(PastFutureController_10_4, MiniGameInputController);
REGISTER_CLASS(CustomHint_10_4, Component);

void PastFutureController_10_4::Describe(ClassInfo<PastFutureController_10_4>& info) {
  using Self = PastFutureController_10_4;
  info.Field("rings", &Self::rings);
  info.Operation("TravelToPast", &Self::TravelToPast).Operation("TravelToFuture", &Self::TravelToFuture);
}

void PastFutureController_10_4::Validate() {
  // Pressed reads kRingReactions with a ring's index, so a longer list would run past its end, and
  // Released divides by the number of rings.
  if (rings.size() != kRingReactions.size()) throw ContentError("it takes three rings");
}

void PastFutureController_10_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!tempPastFuturePiece.Take(hitObject)) return;
  turn.Begin(tempPastFuturePiece->object, position);
  for (size_t i = 0; i < rings.size(); ++i) {
    // The ring's place in the list picks its reaction, so content must keep the order of
    // kRingReactions.
    if (rings[i]->object == tempPastFuturePiece->object) Puzzle::React(kRingReactions[i]);
  }
}

void PastFutureController_10_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (tempPastFuturePiece) turn.Follow(position);
}

void PastFutureController_10_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!tempPastFuturePiece.LetGo()) return;
  // With rings at 300, 305 and 310 the mean is 305, no ring is more than 5 from it, and 305 lies
  // in the past window. At 290, 305 and 320 the mean is the same, but the outer rings are 15 away,
  // so nothing happens.
  float sum = 0;
  for (const auto ring : rings) sum += ring->object->Angle();
  const float averageAngle = sum / rings.size();
  for (const auto ring : rings) {
    if (std::abs(ring->object->Angle() - averageAngle) > kTolerance) return;
  }
  if (kPast.Holds(averageAngle)) TravelToPast();
  if (kFuture.Holds(averageAngle)) TravelToFuture();
}

void PastFutureController_10_4::TravelToPast() {
  // The exchange yields the old value, so a level that is already in the past leaves here. The
  // flag is changed before the reaction is raised, and a repeated call during it does nothing.
  if (!std::exchange(future, false)) return;
  Puzzle::React("TravelToPast");
  Puzzle::Finish();
}

void PastFutureController_10_4::TravelToFuture() {
  if (std::exchange(future, true)) return;
  Puzzle::React("TravelToFuture");
  Puzzle::Finish();
}

void CustomHint_10_4::Describe(ClassInfo<CustomHint_10_4>& info) {
  using Self = CustomHint_10_4;
  info.Field("allCollected", &Self::allCollected)
      .Field("makazeAndAmblemDropped", &Self::makazeAndAmblemDropped)
      .Field("keyCollected", &Self::keyCollected);
  // The setters only store a flag. Nothing moves on until a check is called, so a check must come
  // after the setters it relies on.
  info.Operation("SetAllCollectedDone", &Self::SetAllCollectedDone)
      .Operation("SetMakazeAndAmblemDropped", &Self::SetMakazeAndAmblemDropped)
      .Operation("SetKeyCollected", &Self::SetKeyCollected)
      .Operation("CheckMakazeAmblem", &Self::CheckMakazeAmblem)
      .Operation("CheckKeyCollected", &Self::CheckKeyCollected);
}

// As the listener's owner it drops off the bus when its level ends.
void CustomHint_10_4::OnStart() { ReactionController::instance->hint.Add(this, &CustomHint_10_4::ReactionInvoked); }

void CustomHint_10_4::ReactionInvoked(const std::string& reactionId, CompletionType completionType) {
  if (reactionId != "toPast") return;
  if (completionType != CompletionType::Normal && completionType != CompletionType::Undone) return;
  // Goes out on the bus this component listens to; neither id is "toPast", so the handler ignores
  // its own messages. The first call leads to the past, the second to the future, and so on.
  ReactionController::instance->hint.Raise(toPast ? "TravelToPast" : "TravelToFuture", CompletionType::Normal);
  toPast = !toPast;
}

void CustomHint_10_4::CheckMakazeAmblem() {
  if (!keyCollected) SetToPastHint();
}

void CustomHint_10_4::CheckKeyCollected() {
  if (allCollected && makazeAndAmblemDropped) SetToPastHint();
}

void CustomHint_10_4::SetToPastHint() {
  SingleLevelController::instance->CheckFakeCondition(ConditionEvent::Clicked, "10.4.MI-Krug-1");
  SingleLevelController::instance->RefreshTaskCollection();
}

/*
 * Lets sticks be dragged into grooves and, after a set number of moves, tests whether they form
 * one of the target figures. A release looks for a groove in reach, rejects it if it is taken or
 * is the stick's own old place, and otherwise locks the stick there and counts the move. When the
 * count is full, the finished flag shuts out input until the delayed CheckFinish either ends the
 * puzzle or sends the sticks back and opens it again. Each stick holds the place it returns to.
 */
#include "minigames/chapters21_31/chapter25/matchsticks.h"

#include "engine/assets/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How near a groove, on x and on y, a stick is let go to lie on it.
constexpr float kDropReach = 1.0f;
/// A stick let go this near where it was picked up was put back, not moved.
constexpr float kSamePlace = 0.2f;
constexpr double kCheckSeconds = 0.5;
constexpr int kLiftedOrder = 10;
constexpr int kPlacedOrder = 5;
/// How far a stick may be dragged from the middle of the slate.
constexpr DragBox kSlate{-6, 5.5f, -5, 5.5f};
constexpr std::string_view kChecking = "check";
}  // namespace

REGISTER_CLASS(MatchStick_25_2, Component);
REGISTER_CLASS(MatchMove_25_2, MiniGameInputController);

void MatchStick_25_2::Describe(ClassInfo<MatchStick_25_2>& info) {
  info.Field("pol1", &MatchStick_25_2::pol1)
      .Field("blockClick", &MatchStick_25_2::blockClick)
      .Field("startingPoint", &MatchStick_25_2::startingPoint)
      .Field("pickedUp", &MatchStick_25_2::pickedUp);
}

void MatchStick_25_2::Validate() {
  look = Get<Sprite>();
  if (!look) throw ContentError("a matchstick is drawn by a sprite of its own");
}

void MatchStick_25_2::ReturnToStartPoint() {
  // A stick that was never picked up has had no startingPoint stored by a press, so it must stay
  // where it is.
  if (!pickedUp) return;
  look->color = Color{1, 1, 1, 1};
  object->SetLocalPosition(startingPoint);
  blockClick = false;
}

void MatchMove_25_2::FinishPoints::Describe(ClassInfo<FinishPoints>& info) {
  info.Field("points", &FinishPoints::points);
}

void MatchMove_25_2::Describe(ClassInfo<MatchMove_25_2>& info) {
  info.Field("allSticks", &MatchMove_25_2::allSticks)
      .Field("pol1Positions", &MatchMove_25_2::pol1Positions)
      .Field("pol2Positions", &MatchMove_25_2::pol2Positions)
      .Field("finishPoints", &MatchMove_25_2::finishPoints)
      .Field("normalObj", &MatchMove_25_2::normalObj)
      .Field("skipObj", &MatchMove_25_2::skipObj)
      .Field("layerMask", &MatchMove_25_2::layerMask)
      .Field("selectColor", &MatchMove_25_2::selectColor)
      .Field("finished", &MatchMove_25_2::finished)
      .Field("range", &MatchMove_25_2::range)
      .Field("maxCounter", &MatchMove_25_2::maxCounter)
      .Field("counter", &MatchMove_25_2::counter);
}

void MatchMove_25_2::Validate() {
  if (allSticks.empty() || finishPoints.empty()) throw ContentError("the slate needs its sticks and a target figure");
  if (pol1Positions.empty() && pol2Positions.empty()) throw ContentError("the slate needs grooves for its sticks");
  if (!normalObj || !skipObj) throw ContentError("the slate needs normalObj and, drawn solved, skipObj");
  if (maxCounter < 1) throw ContentError("at least one stick must be moved before the figure is looked at");
}

void MatchMove_25_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  dragStartPosition = position;
  tempStick = hit.Get<MatchStick_25_2>();
  // A stick placed in this round is locked: picking it up again would overwrite startingPoint with
  // the groove, and a failed figure could no longer put it back.
  if (!tempStick || tempStick->blockClick) return;
  BlockAnimation("press");
  Puzzle::React("pressPiece");
  tempStick->startingPoint = tempStick->object->LocalPosition();
  tempStick->pickedUp = true;
  // Kept in world space, unlike startingPoint, because isSomethingOver compares it with a groove's
  // world position.
  tempStartPosition = tempStick->object->Position();
  drag.Begin(tempStick->object, position);
  Puzzle::SetOrder(tempStick->object, kLiftedOrder);
  tempStick->Look()->color = selectColor;
}

void MatchMove_25_2::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempStick || tempStick->blockClick) return;
  clampedPosition = kSlate.Limit(drag.Target(position), object->Position());
  tempStick->object->SetPosition(clampedPosition);
}

void MatchMove_25_2::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  if (tempStick && !tempStick->blockClick) {
    Puzzle::React("pressRelease");
    const Ref<SceneObject> point = Drop(tempStick);
    if (!point || isSomethingOver(point, tempStick)) {
      tempStick->ReturnToStartPoint();
    } else {
      tempStick->object->SetPosition(point->Position());
      tempStick->blockClick = true;
      // Only accepted moves count. With maxCounter at 2, the first stick gives 1 and play goes on;
      // the second gives 2, which resets the counter and schedules the check.
      if (++counter >= maxCounter) {
        counter = 0;
        // The close-up stays open, and takes no press, until the figure has been looked at.
        BlockAnimation(kChecking);
        finished = true;
        CallAfter("CheckFinish", kCheckSeconds, &MatchMove_25_2::CheckFinish);
      }
    }
    Puzzle::SetOrder(tempStick->object, kPlacedOrder);
  }
  tempStick = nullptr;
  UnblockAnimation("press");
}

Ref<SceneObject> MatchMove_25_2::Drop(Ref<MatchStick_25_2> stick) const {
  const Vec3 at = stick->object->Position();
  for (const Ref<SceneObject> point : getList(stick->pol1)) {
    const Vec3 to = point->Position();
    // The reach is a square and the first groove in the list wins, not the nearest: a stick off by
    // 0.9 on both axes is caught, one off by exactly 1 on either axis is not.
    if (std::abs(to.x - at.x) < kDropReach && std::abs(to.y - at.y) < kDropReach) return point;
  }
  return nullptr;
}

bool MatchMove_25_2::isSomethingOver(Ref<SceneObject> point, Ref<MatchStick_25_2> stick) const {
  // A groove at the place the stick came from counts as taken, so putting a stick back costs no
  // move.
  if (Distance2D(tempStartPosition, point->Position()) < kSamePlace) return true;
  return std::ranges::any_of(Physics::AllInCircle(point->Position(), range, layerMask),
                             [&](Ref<Collider> collider) { return collider->object != stick->object; });
}

// Any collider on layerMask will do, so it does not matter which stick covers the point.
bool MatchMove_25_2::Covered(Ref<SceneObject> point) const {
  return !Physics::AllInCircle(point->Position(), range, layerMask).empty();
}

void MatchMove_25_2::CheckFinish() {
  for (const FinishPoints& figure : finishPoints) {
    // One fully covered figure is enough, and sticks lying outside it are not looked at.
    if (!std::ranges::all_of(figure.points, [this](Ref<SceneObject> point) { return Covered(point); })) continue;
    UnblockAnimation(kChecking);
    Finish();
    return;
  }
  // No figure was made, so the moved sticks return to where this round found them and are unlocked
  // for the next try.
  for (const Ref<MatchStick_25_2> stick : allSticks) stick->ReturnToStartPoint();
  finished = false;
  UnblockAnimation(kChecking);
}

void MatchMove_25_2::Finish() {
  Log::Info("<color=green>Finished</color>");
  finished = true;
  Puzzle::Finish();
}

void MatchMove_25_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // A skip while the figure is being looked at ends the look: the puzzle finishes once.
  CancelCall("CheckFinish");
  // The cancelled check would have lifted this block itself.
  UnblockAnimation(kChecking);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

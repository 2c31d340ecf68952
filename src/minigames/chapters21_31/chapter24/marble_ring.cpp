/*
 * Turns rings and passes their marbles from point to point. A tap changes each carried marble's
 * currentPoint at once; the picture catches up afterwards, the ring through a record in
 * positionUpdates and each marble through its own OnFrame, at the speed it reads from the shared
 * Tocak_MG::instance. Winning is judged every frame from the points alone, so it can come while
 * things still move, and Finish then brings the turn to its end.
 */
#include "minigames/chapters21_31/chapter24/marble_ring.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/steps.h"
#include "minigames/framework/minigame_object.h"

namespace {
/// Marbles this near a ring's centre ride with its turn.
constexpr float kRingReach = 3;
constexpr float kStepDegrees = 60;
// Scales moveSpeed up for turning: the default 15 gives 15 * 25 = 375.
constexpr float kTurnPerMove = 25;
}  // namespace

REGISTER_CLASS(Tocak_Point, Component);
REGISTER_CLASS(Tocak_Marble, Component);
REGISTER_CLASS(Tocak_MG, MiniGameInputController);

void Nodes::Describe(ClassInfo<Nodes>& info) {
  info.Field("node", &Nodes::node).Field("occupiedBy", &Nodes::occupiedBy);
}

void Tocak_Point::Describe(ClassInfo<Tocak_Point>& info) {
  info.Field("avaliablePoints", &Tocak_Point::avaliablePoints).Field("winPoint", &Tocak_Point::winPoint);
}

void Tocak_Marble::Describe(ClassInfo<Tocak_Marble>& info) { info.Field("currentPoint", &Tocak_Marble::currentPoint); }

void Tocak_Marble::NextPoint(const Ref<SceneObject>& pressed) {
  for (const Nodes& link : currentPoint->avaliablePoints) {
    // Despite its name, occupiedBy holds the ring that drives this link. With links to A by one
    // ring and to B by another, turning the second ring passes over A and leads to B; a marble
    // with no link for the ring keeps its point.
    if (link.occupiedBy != pressed) continue;
    currentPos = link.node;
    currentPoint = link.node->Get<Tocak_Point>();
    return;
  }
}

void Tocak_Marble::OnFrame() {
  // currentPos is empty until the first move, so an unmoved marble stays where the scene put it.
  if (currentPos && Tocak_MG::instance)
    Steps::MoveTowards(object, currentPos->Position(), Tocak_MG::instance->moveSpeed);
}

void Tocak_Marble::OnDisable() {
  if (currentPos) object->SetPosition(currentPos->Position());
}

void Tocak_MG::Describe(ClassInfo<Tocak_MG>& info) {
  info.Field("CIRCLES", &Tocak_MG::CIRCLES)
      .Field("winPoints", &Tocak_MG::winPoints)
      .Field("cooldown", &Tocak_MG::cooldown)
      .Field("moveSpeed", &Tocak_MG::moveSpeed)
      .Field("normalObj", &Tocak_MG::normalObj)
      .Field("skipObj", &Tocak_MG::skipObj);
}

void Tocak_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || Clock::Now() < _cooldown) return;
  const Ref<SceneObject> pressed = hit.Object();
  if (!pressed) return;
  const std::vector<Ref<SceneObject>> children = pressed->Children();
  // The tap lands on the knob, and the ring to turn must be its first child; CIRCLES lists the
  // rings, not the knobs.
  if (children.empty() || std::ranges::find(CIRCLES, children.front()) == CIRCLES.end()) return;
  tempRing = children.front();
  BlockAnimation("press");
}

void Tocak_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Rotate reads tempRing, so it has to run before the reset.
  if (isClick && tempRing) Rotate();
  tempRing = nullptr;
  UnblockAnimation("press");
}

void Tocak_MG::Rotate() {
  if (rotate) return;
  Puzzle::React("rotateRing");
  rotate = true;
  BlockAnimation("rotate");
  _cooldown = Clock::Now() + cooldown;
  for (const Ref<Collider>& near : Physics::AllInCircle(Vec2(tempRing->Position()), kRingReach)) {
    // A marble is carried only if its object's name contains "Kliker" and it also has a
    // Tocak_Marble.
    if (near->object->name.find("Kliker") == std::string::npos) continue;
    if (const auto marble = near->object->Get<Tocak_Marble>()) marble->NextPoint(tempRing);
  }
  // The z part holds the target angle, not a place: a ring at 0 aims for -60, one at -60 for -120.
  positionUpdates.emplace_back(tempRing, Vec3(0, 0, tempRing->Angle() - kStepDegrees));
}

void Tocak_MG::OnFrame() {
  Finish(false);
  // Counted beforehand, as Advance may shorten the list.
  const std::size_t turning = positionUpdates.size();
  PositionUpdates::Advance(positionUpdates, moveSpeed * kTurnPerMove, PositionUpdates::Arrival::Angle,
                           [this](const PositionUpdate&) {
                             UnblockAnimation("rotate");
                             rotate = false;
                           });
  for (std::size_t turn = 0; turn < turning; ++turn) Log::Debug("ROTATE!");
}

void Tocak_MG::Finish(bool forced) {
  if (finished) return;
  // winPoints holds marbles, in spite of its name, and any winning point will do for any of them.
  // An empty list counts as solved on the first frame.
  if (!forced && !std::ranges::all_of(winPoints, [](const Ref<Tocak_Marble>& marble) {
        return marble->currentPoint && marble->currentPoint->winPoint;
      }))
    return;
  finished = true;
  Log::Info("Minigame finished!");
  // The rings stay in view: a turn that the finish would cut short ends on its stop.
  for (const PositionUpdate& turn : positionUpdates) turn.toBeUpdated->SetRotation(RotationOf(turn.toBePosition));
  positionUpdates.clear();
  // With the records cleared, the arrival callback in OnFrame will not come for this turn, so its
  // block is lifted here, and only if a turn was running.
  if (std::exchange(rotate, false)) UnblockAnimation("rotate");
  Puzzle::Finish(Get<MinigameObject>());
}

void Tocak_MG::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish(true);
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
}

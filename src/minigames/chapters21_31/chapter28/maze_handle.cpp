/*
 * Moves a physics ball towards the finger while the handle is held and lets the handle copy the
 * ball's place. Pressed takes the handle, Holding does the chase and tests for the exit, and
 * Released lets go. Because the handle follows the ball and not the finger, whatever stops the
 * ball stops the handle too. After finished is set, input no longer moves anything.
 */
#include "minigames/chapters21_31/chapter28/maze_handle.h"

#include "engine/assets/describe.h"
#include "engine/physics/body.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// How near the exit the handle is out.
constexpr float kExitReach = 0.2f;
}  // namespace

REGISTER_CLASS(LabyrinthPiece_28_5, Component);
REGISTER_CLASS(LabyrinthController_28_5, MiniGameInputController);

void LabyrinthPiece_28_5::Describe(ClassInfo<LabyrinthPiece_28_5>& /*info*/) {}

void LabyrinthController_28_5::Describe(ClassInfo<LabyrinthController_28_5>& info) {
  info.Field("rb", &LabyrinthController_28_5::rb)
      .Field("followSpeed", &LabyrinthController_28_5::followSpeed)
      .Field("piece", &LabyrinthController_28_5::piece)
      .Field("endPos", &LabyrinthController_28_5::endPos)
      .Field("finished", &LabyrinthController_28_5::finished);
}

void LabyrinthController_28_5::Validate() {
  if (!rb || !piece || !endPos) throw ContentError("the maze needs its rb, piece and endPos");
  if (rb->kind != Body::Kind::Dynamic)
    throw ContentError("the maze's ball must be a dynamic body, or no wall stops it");
  // Written as a negated test so that a value that is not a number is refused as well.
  if (!(followSpeed > 0)) throw ContentError("the maze's followSpeed is above 0");
}

void LabyrinthController_28_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  if (tempPiece.Take(hit, *this)) Puzzle::React("kvakaPress");
}

void LabyrinthController_28_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempPiece) return;
  const Vec3 from = WithZ(Vec2(rb->object->Position()), 0);
  const Vec3 finger = Puzzle::ToWorld(position);
  // The finger lies at the camera's depth, so the way to it is never shorter than that: a handle near the finger
  // closes the gap a share at a time rather than jumping onto it.
  const Vec3 way = finger - from;
  // At speed 100 and a frame of 0.02 s the reach is 2. With the finger 3 away across the maze and
  // 10 in depth, the length is about 10.44, so the ball is sent about 0.57 sideways.
  const float length = glm::length(way), reach = followSpeed * Clock::Delta();
  const Vec3 target = length == 0 || length <= reach ? finger : from + way * (reach / length);
  // Asks the body to move rather than setting its position, which would carry it through walls.
  rb->MoveTo(Vec2(target));
  const Vec3 ball = rb->object->Position();
  // Takes x and y from the ball and keeps the handle's own depth, so its drawing order doesn't
  // change.
  tempPiece->object->SetPosition(Vec3(ball.x, ball.y, tempPiece->object->Position().z));
  // The distance ignores depth, and the test sits in Holding, so a handle that isn't held can't
  // finish.
  if (!finished && Distance2D(tempPiece->object->Position(), endPos->Position()) < kExitReach) Finish();
}

void LabyrinthController_28_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempPiece) return;
  Puzzle::React("kvakaRelease");
  UnblockAnimation("press");
  tempPiece.LetGo();
}

// Used by both the exit test and a skip, so the handle is set on the exit from wherever it lies;
// its depth is kept.
void LabyrinthController_28_5::Finish() {
  Log::Info("<color=green>FINISHED!</color>");
  const Vec3 exit = endPos->Position();
  piece->object->SetPosition(Vec3(exit.x, exit.y, piece->object->Position().z));
  Puzzle::Finish();
  finished = true;
}

void LabyrinthController_28_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

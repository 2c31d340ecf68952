/*
 * Lets molds be dragged along tracks between places until mold i lies at place i. A press anchors
 * the mold to its nearest place and lists the tracks from there; Holding keeps it on one of them,
 * and the physics step moves the anchor on when it reaches a free place. A release slides it to
 * the nearer end of its track, while contact with another mold throws it back to its anchor.
 * moveActive lasts from the pickup to the end of the slide and moveWillFinish covers the slide
 * itself; both must be cleared before another mold can be taken.
 */
#include "minigames/chapters01_10/chapter06/flower_molds.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/chapters01_10/chapter06/mold_track.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {

constexpr float kBoardDepth = -5;
/// A finger farther from its mold has lost it.
constexpr float kFingerReach = 4;
// How near to a place a mold must be to change tracks there, to anchor there, to occupy it, and to be home.
constexpr float kForkReach = 0.5f, kAnchorReach = 0.4f, kOccupyReach = 0.3f, kHomeReach = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr int kVoiceCount = 3;
constexpr const char* kSlide = "MoveToClosest";

// Searches the track's sampled points, so the result is as fine as their spacing. Of equally near
// samples the first wins.
int ClosestPointIndexOnBezier(Vec2 point, const BezierLine6_3& track) {
  const auto distance = [&](Vec3 sample) { return Distance2D(point, sample); };
  return std::ranges::min_element(track.linePoints, {}, distance) - track.linePoints.begin();
}

Vec3 ClosestPointOnBezierLine(Vec2 point, const BezierLine6_3& track) {
  return WithZ(track.linePoints.at(ClosestPointIndexOnBezier(point, track)), kBoardDepth);
}

float DistanceToBezierLine(Vec2 point, const BezierLine6_3& track) {
  return Distance2D(point, ClosestPointOnBezierLine(point, track));
}

}  // namespace

REGISTER_CLASS(MovingPart6_3, Component);
REGISTER_CLASS(FlowePuzzleController6_3, MiniGameInputController);

void MovingPart6_3::OnTriggerEnter(Ref<Collider> other) {
  if (!other->Get<MovingPart6_3>()) return;
  Log::Info("{} collided with {}", object->name, other->object->name);
  if (FlowePuzzleController6_3::instance) FlowePuzzleController6_3::instance->FlowersCollided();
}

void FlowePuzzleController6_3::UsedLinesOnPositions::Describe(ClassInfo<UsedLinesOnPositions>& info) {
  using Self = UsedLinesOnPositions;
  info.Field("line1", &Self::line1)
      .Field("line2", &Self::line2)
      .Field("isMiddle", &Self::isMiddle)
      .Field("line3", &Self::line3)
      .Field("line4", &Self::line4);
}

std::vector<int> FlowePuzzleController6_3::UsedLinesOnPositions::All() const {
  // The third and fourth tracks count at a middle place alone; elsewhere their values are neither
  // checked nor used.
  if (isMiddle) return {line1, line2, line3, line4};
  return {line1, line2};
}

void FlowePuzzleController6_3::Describe(ClassInfo<FlowePuzzleController6_3>& info) {
  using Self = FlowePuzzleController6_3;
  info.Field("positions", &Self::positions)
      .Field("lines", &Self::lines)
      .Field("usedLinesOnPositions", &Self::usedLinesOnPositions)
      .Field("movingParts", &Self::movingParts);
}

void FlowePuzzleController6_3::Validate() {
  // Place i is the home of mold i, so there may be spare places but no spare molds.
  if (positions.size() < movingParts.size()) throw ContentError("it takes a place for each mold");
  if (usedLinesOnPositions.size() != positions.size()) throw ContentError("every place must name its tracks");
  for (const UsedLinesOnPositions& used : usedLinesOnPositions) {
    for (const int line : used.All()) {
      if (line < 0 || line >= std::ssize(lines)) throw ContentError(fmt::format("there is no track {}", line));
    }
  }
  for (const auto line : lines) {
    // MoveToClosest divides by the precision.
    if (line->precision < 1) throw ContentError("a track's \"precision\" must be at least 1");
  }
}

void FlowePuzzleController6_3::OnStart() {
  ReportStarted("flower_molds_6_3");
  occupiedPositions = Deal(positions.size(), Rng());
  // Keeps the first places of the shuffled list, one for each mold. With seven places and five
  // molds, two stay free.
  occupiedPositions.resize(movingParts.size());
  for (size_t i = 0; i < movingParts.size(); ++i) {
    movingParts[i]->object->SetPosition(positions[occupiedPositions[i]]->Position());
  }
}

void FlowePuzzleController6_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  startingMousePosition = position;
  // Take comes last, so a press during a slide cannot replace the mold that the slide and a
  // collision still work on.
  if (moveActive || moveWillFinish || !tempBlock.Take(hitObject)) return;
  BlockAnimation("mouseDown");
  BlockAnimation(tempBlock->object->name);
  moveActive = true;
  StartedDragging(tempBlock);
  Announce("pickup");
}

void FlowePuzzleController6_3::StartedDragging(Ref<MovingPart6_3> mold) {
  const Ref<SceneObject> place = Puzzle::Nearest(positions, mold->object->Position());
  initialPosition = std::ranges::find(positions, place) - positions.begin();
  Log::Info("initialPosition: {}", initialPosition);
  activeLines.clear();
  for (const int line : usedLinesOnPositions.at(initialPosition).All()) activeLines.push_back(lines[line]);
  // The new place may have fewer tracks: an index of 3 from a middle place would run past a list
  // of two.
  selectedLineIndex = 0;
}

void FlowePuzzleController6_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!moveActive || moveWillFinish) return;
  const Vec3 finger = Puzzle::ToWorld(position);
  if (Distance2D(tempBlock->object->Position(), finger) > kFingerReach) return;
  // Adds the finger's travel to the anchor, so the mold does not jump to the fingertip. Anchored
  // at x = 2 and gripped at 2.3, it aims for 3 when the finger is at 3.3.
  const Vec2 target = positions[initialPosition]->Position() + finger - Puzzle::ToWorld(startingMousePosition);
  // Tracks can be changed close to the anchor alone. Farther out the mold keeps to its track, even
  // where another one passes nearer to the finger.
  if (DistanceToPlace(tempBlock, initialPosition) <= kForkReach) {
    ChooseTrack(target);
  } else {
    currentMousePos = position;
    checkFixedUpdate = true;
  }
  tempBlock->object->SetPosition(ClosestPointOnBezierLine(target, *activeLines[selectedLineIndex]));
}

void FlowePuzzleController6_3::ChooseTrack(Vec2 target) {
  const auto distance = [&](Ref<BezierLine6_3> track) { return DistanceToBezierLine(target, *track); };
  selectedLineIndex = std::ranges::min_element(activeLines, {}, distance) - activeLines.begin();
}

void FlowePuzzleController6_3::OnPhysicsStep() {
  // Consumes the request, so the places are searched at most once for a Holding that asked for it.
  if (!std::exchange(checkFixedUpdate, false) || !tempBlock) return;
  for (int place = 0; place < std::ssize(positions); ++place) {
    if (place == initialPosition || DistanceToPlace(tempBlock, place) > kAnchorReach) continue;
    // A mold may come near an occupied place but does not anchor there.
    if (std::ranges::count(occupiedPositions, place) > 0) continue;
    // The travel must restart along with the anchor, or the way already covered would count twice:
    // 3 units to the new place would put the target 3 units beyond it.
    startingMousePosition = currentMousePos;
    StartedDragging(tempBlock);
    // Frees the place that was left, so the mold can anchor there again on its way back.
    FindOccupied();
    return;
  }
}

void FlowePuzzleController6_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  Log::Info("Released");
  UnblockAnimation("mouseDown");
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (moveActive && !moveWillFinish) Run(kSlide, MoveToClosest());
}

Routine FlowePuzzleController6_3::MoveToClosest() {
  const Ref<SceneObject> mold = tempBlock->object;
  const Ref<BezierLine6_3> track = activeLines[selectedLineIndex];
  Log::Info("vraca animacija: {}", mold->name);
  Announce("release");
  // Set before the first wait, so that Holding no longer pulls at the mold while it slides.
  moveWillFinish = true;
  // Turns the sample's index into a track parameter: sample 6 at precision 20 is 0.3, which slides
  // back to 0, while 0.5 goes on to 1. Without the cast, the division would drop the fraction.
  const float from = static_cast<float>(ClosestPointIndexOnBezier(mold->Position(), *track)) / track->precision;
  const float to = from < 0.5f ? 0 : 1;
  co_await Timed(Timing::Under(kSlideSeconds), [&](float t) {
    mold->SetPosition(track->CalculatePosition(Lerp(from, to, t)));
    mold->SetLocalPosition(WithZ(mold->LocalPosition(), 0));
  });
  const Vec3 end = mold->Position();
  Log::Info("position: ({:.1f}, {:.1f}, {:.1f}) selectedLine: {} time: {}", end.x, end.y, end.z, selectedLineIndex, to);
  moveActive = false;
  CheckFinishedMiniGame();
  moveWillFinish = false;
  UnblockAnimation(mold->name);
}

// Runs for both molds of a contact, so it must bear being called twice: the second call puts the
// held mold on the same anchor again.
void FlowePuzzleController6_3::FlowersCollided() {
  Log::Info("FlowersCollided");
  // The slide must stop first, or it would pull the mold off its anchor again. A stopped slide
  // does not reach its own clean-up, so the flags and the mold's block are cleared here.
  StopRoutine(kSlide);
  moveActive = moveWillFinish = false;
  if (tempBlock) {
    Log::Info("vraca hit: {}", tempBlock->object->name);
    tempBlock->object->SetPosition(positions[initialPosition]->Position());
    UnblockAnimation(tempBlock->object->name);
    Announce("release");
  }
  CheckFinishedMiniGame();
}

// Rebuilds the list from where the molds really are. One that is between places adds no entry, so
// an index into the list need not be that of a mold, as it is after the deal.
void FlowePuzzleController6_3::FindOccupied() {
  occupiedPositions.clear();
  for (const auto mold : movingParts) {
    for (int place = 0; place < std::ssize(positions); ++place) {
      if (DistanceToPlace(mold, place) <= kOccupyReach) occupiedPositions.push_back(place);
    }
  }
}

void FlowePuzzleController6_3::CheckFinishedMiniGame() {
  // Both molds report a contact, and the first report may have finished the puzzle.
  if (!IsLive()) return;
  // Refreshed before the win test, so the list is up to date for the next drag even if the puzzle
  // goes on.
  FindOccupied();
  for (int i = 0; i < std::ssize(movingParts); ++i) {
    if (DistanceToPlace(movingParts[i], i) > kHomeReach) return;
  }
  Log::Info("GAME FINISHED");
  Puzzle::Finish();
  ReportCompleted();
}

float FlowePuzzleController6_3::DistanceToPlace(Ref<MovingPart6_3> mold, int place) const {
  // Depth counts here, unlike in the distances to a track. A mold more than 0.1 in front of or
  // behind its place is not home.
  return Distance(mold->object->Position(), positions[place]->Position());
}

void FlowePuzzleController6_3::Announce(std::string_view what) const {
  const Ref<MovingPart6_3> mold = tempBlock;
  const auto index = std::ranges::find(movingParts, mold) - movingParts.begin();
  // The molds share three voices in turn: index 4 gives 4 % 3 + 1 = 2, hence "pickup2" or
  // "release2".
  Puzzle::Simulate(fmt::format("{}{}", what, index % kVoiceCount + 1));
}

void FlowePuzzleController6_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  // Ends the puzzle with the molds left where they are.
  Puzzle::Finish();
}

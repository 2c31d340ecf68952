/*
 * Turns a drag into a chain of segments that hops from point to point, closing and opening latches
 * as it grows and shrinks. A press on a point starts the chain, Holding adds or undoes steps by
 * the finger's distance from the last point, and a release finishes the game or wipes the chain.
 * While a line is drawn the four lists change together: a segment for each point, and one step and
 * one way back fewer.
 */
#include "minigames/chapters01_10/chapter10/latch_line.h"

#include <array>

#include "engine/assets/describe.h"
#include "engine/render/line_renderer.h"
#include "minigames/framework/mechanics/finger.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {

/// A pull this long takes a step, and one this long backwards undoes it. Points lie nearer than the two together.
constexpr float kRange = 1.4f, kReturnRange = 0.6f;
constexpr DragBox kBoard{.left = -4.8f, .right = 4.8f, .bottom = -4.8f, .top = 5};
constexpr Vec3 kSegmentPlace{0, 0, -5.1f};
/// Of the scratching sound, for each unit that the line's end moves in a frame.
constexpr float kVolumePerUnit = 10;

constexpr float kLatchSeconds = 0.15f;
constexpr std::string_view kClosing = "ConnectAnim", kOpening = "DisconnectAnim";

Vec3 PlaceOf(SpojnicaWitness_10_5::Point point) { return WithZ(point->object->Position(), 0); }

}  // namespace

REGISTER_CLASS(SpojnicaWitnessPoint_10_5, Component);
REGISTER_CLASS(SpojniceAnim_10_5, Component);
REGISTER_CLASS(SpojnicaWitness_10_5, MiniGameInputController);

void SpojnicaWitnessPoint_10_5::Describe(ClassInfo<SpojnicaWitnessPoint_10_5>& info) {
  using Self = SpojnicaWitnessPoint_10_5;
  info.Field("left", &Self::left).Field("right", &Self::right).Field("up", &Self::up).Field("down", &Self::down);
}

void SpojniceAnim_10_5::Describe(ClassInfo<SpojniceAnim_10_5>& info) {
  info.Field("desiredPosOne", &SpojniceAnim_10_5::desiredPosOne)
      .Field("desiredPosTwo", &SpojniceAnim_10_5::desiredPosTwo)
      .Field("instance", &SpojniceAnim_10_5::instance);
}

void SpojniceAnim_10_5::Validate() {
  if (object->ChildCount() < 2) throw ContentError("a latch has two halves");
}

void SpojniceAnim_10_5::OnStart() {
  startPosOne = object->Child(0)->LocalPosition();
  startPosTwo = object->Child(1)->LocalPosition();
}

// The goal is counted from the place at the start, so a repeated call leads to the same spot: a
// half that starts at x 1 and moves by 0.5 closes at 1.5, wherever it is now.
void SpojniceAnim_10_5::Connect() { StartSlide(kClosing, startPosOne + desiredPosOne, startPosTwo + desiredPosTwo); }

void SpojniceAnim_10_5::Disconnect() { StartSlide(kOpening, startPosOne, startPosTwo); }

void SpojniceAnim_10_5::StartSlide(std::string_view busyPart, Vec2 one, Vec2 two) {
  // A slide that is stopped midway does not get to release its busy part. Which of the two was
  // running is not kept, so both are released.
  if (slide) {
    slide.Stop();
    instance->UnblockAnimation(kClosing);
    instance->UnblockAnimation(kOpening);
  }
  slide = Run(instance->BusyWith(std::string(busyPart), Slide(one, two)));
}

// Sets out from where the halves are now, so a latch that is reversed midway does not jump.
Routine SpojniceAnim_10_5::Slide(Vec2 one, Vec2 two) {
  const Ref<SceneObject> childOne = object->Child(0), childTwo = object->Child(1);
  const Vec2 fromOne = childOne->LocalPosition(), fromTwo = childTwo->LocalPosition();
  co_await Timed(kLatchSeconds, [&](float t) {
    childOne->SetLocalPosition(WithZ(Lerp(fromOne, one, t), 0));
    childTwo->SetLocalPosition(WithZ(Lerp(fromTwo, two, t), 0));
  });
}

bool SpojnicaWitness_10_5::Connections::Joins(Point one, Point other) const {
  return (firstDot == one && secondDot == other) || (firstDot == other && secondDot == one);
}

void SpojnicaWitness_10_5::FinalConnections::Describe(ClassInfo<FinalConnections>& info) {
  info.Field("firstDot", &FinalConnections::firstDot)
      .Field("secondDot", &FinalConnections::secondDot)
      .Field("animController", &FinalConnections::animController);
}

void SpojnicaWitness_10_5::Describe(ClassInfo<SpojnicaWitness_10_5>& info) {
  using Self = SpojnicaWitness_10_5;
  info.Field("lineRendererSample", &Self::lineRendererSample)
      .Field("lineRenderersHolder", &Self::lineRenderersHolder)
      .Field("lineRendererFinished", &Self::lineRendererFinished)
      .Field("finalConnections", &Self::finalConnections);
}

void SpojnicaWitness_10_5::OnStart() { ReportStarted("witness_10_5"); }

void SpojnicaWitness_10_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished) return;
  // A release was lost.
  if (IsDrawing()) BreakLine();
  const Point start = hitObject.Get<SpojnicaWitnessPoint_10_5>();
  if (!start) return;
  BlockAnimation("press");
  AddLine(start, Puzzle::ToWorld(position));
  Puzzle::React("StartLine");
}

void SpojnicaWitness_10_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !IsDrawing()) return;
  const Vec3 finger = Puzzle::ToWorld(position);
  const Vec3 lastEnd = std::exchange(lineRenderers.back()->points[1], ClampMousePos(finger));
  Log::Debug("{}", Pull(kRight, finger));
  // Pull is measured again for each way, as a step or an undo changes the last point. The two
  // limits keep the line from flickering: with points 1.8 apart and a fit of 1, a step right at
  // 1.4 leaves the finger 0.4 to the left of the new point, short of an undo. Going back to 1.1
  // from the old point undoes the step, and is too short to take it again.
  for (const Way way : {kRight, kLeft, kUp, kDown}) {
    const float pull = Pull(way, finger);
    if (!comeFromIDs.empty() && comeFromIDs.back() == way && pull > kReturnRange * Puzzle::Fit()) {
      RemoveLine(finger);
    } else if (pull >= kRange * Puzzle::Fit()) {
      ConnectToPoint(way, finger);
    }
    // ConnectToPoint may have broken the line, and then the lists have no last element to read.
    if (!IsDrawing()) return;
  }
  Puzzle::SetVolume(SoundItem::Desert_10_5_Loop_Line,
                    kVolumePerUnit * Distance2D(lastEnd, lineRenderers.back()->points[1]));
}

// The array follows the order of Way, so the two must change together. An offset of (1.5, -0.2)
// pulls 1.5 to the right, -1.5 to the left, -0.2 up and 0.2 down.
float SpojnicaWitness_10_5::Pull(Way way, Vec3 finger) const {
  const Vec3 offset = finger - PlaceOf(spojnice.back());
  return std::array{offset.x, -offset.x, offset.y, -offset.y}[way];
}

void SpojnicaWitness_10_5::AddLine(Point start, Vec3 finger) {
  const Ref<SceneObject> segment = lineRendererSample->object->CopyAt(kSegmentPlace, 0, lineRenderersHolder);
  // The point goes in first, as ClampMousePos measures from the last one.
  spojnice.push_back(start);
  lineRenderers.push_back(segment->Get<LineRenderer>());
  lineRenderers.back()->points = {PlaceOf(start), ClampMousePos(finger)};
  segment->SetActive(true);
}

// Past the edge that the finger mostly moves towards, the segment turns to run along that edge.
Vec3 SpojnicaWitness_10_5::ClampMousePos(Vec3 finger) const {
  // With the right edge at 4.8 and the start at (4, 0), a finger at (4.5, 0.2) ends the segment at
  // (4.5, 0). A finger at (6, 1) also moves mostly sideways but is past the edge, so the segment
  // turns upright and ends at (4, 1).
  const Vec3 start = PlaceOf(spojnice.back()), onBoard = kBoard.Limit(finger, object->Position());
  const bool mostlyUpright = std::abs(finger.y - start.y) > std::abs(finger.x - start.x);
  const bool upright = mostlyUpright ? onBoard.y == finger.y : onBoard.x != finger.x;
  return upright ? WithY(start, onBoard.y) : WithX(start, onBoard.x);
}

// Where there is no groove the line stays as it is, while a groove that is already taken breaks
// the whole line.
void SpojnicaWitness_10_5::ConnectToPoint(Way way, Vec3 finger) {
  const Point here = spojnice.back();
  const Connections step{here, std::array{here->right, here->left, here->up, here->down}[way]};
  if (!step.secondDot) return;
  if (!isConnectable(step)) return BreakLine();
  // The opposite of each way, in the order of Way: a step to the right stores kLeft.
  comeFromIDs.push_back(std::array{kLeft, kRight, kDown, kUp}[way]);
  connections.push_back(step);
  // This must come before AddLine, which makes a new segment the last one.
  lineRenderers.back()->points[1] = PlaceOf(step.secondDot);
  AddLine(step.secondDot, finger);
  SetLatches(step, true);
}

// Only grooves are compared, so the line may pass a point again by another groove.
bool SpojnicaWitness_10_5::isConnectable(const Connections& step) const {
  return std::ranges::none_of(connections,
                              [&](const Connections& taken) { return taken.Joins(step.firstDot, step.secondDot); });
}

// Needs at least one step, which Holding makes sure of by testing comeFromIDs. The latch opens
// before its step is dropped, and the new end is set after the pops, when the segment before has
// become the live one.
void SpojnicaWitness_10_5::RemoveLine(Vec3 finger) {
  SetLatches(connections.back(), false);
  lineRenderers.back()->object->Destroy();
  lineRenderers.pop_back();
  spojnice.pop_back();
  connections.pop_back();
  comeFromIDs.pop_back();
  lineRenderers.back()->points[1] = ClampMousePos(finger);
}

void SpojnicaWitness_10_5::SetLatches(const Connections& step, bool connected) {
  for (FinalConnections& required : finalConnections) {
    if (!step.Joins(required.firstDot, required.secondDot)) continue;
    Puzzle::React("ConnectSpojnice");
    required.connected = connected;
    connected ? required.animController->Connect() : required.animController->Disconnect();
  }
}

void SpojnicaWitness_10_5::BreakLine() {
  for (FinalConnections& required : finalConnections) {
    if (std::exchange(required.connected, false)) required.animController->Disconnect();
  }
  // Everything under the holder goes, so it must hold nothing but segments.
  for (const Ref<SceneObject> segment : lineRenderersHolder->Children()) segment->Destroy();
  lineRenderers.clear();
  spojnice.clear();
  connections.clear();
  comeFromIDs.clear();
  Puzzle::React("EndLine");
}

void SpojnicaWitness_10_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  if (finished) return;
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (IsDrawing()) CheckFinish();
  Puzzle::SetVolume(SoundItem::Desert_10_5_Loop_Line, 0);
}

void SpojnicaWitness_10_5::CheckFinish() {
  if (!std::ranges::all_of(finalConnections, &FinalConnections::connected)) return BreakLine();
  ReportCompleted();
  Finish();
}

void SpojnicaWitness_10_5::Finish() {
  Puzzle::Finish();
  finished = true;
}

void SpojnicaWitness_10_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const FinalConnections& required : finalConnections) required.animController->Connect();
  lineRendererFinished->SetActive(true);
  Finish();
}

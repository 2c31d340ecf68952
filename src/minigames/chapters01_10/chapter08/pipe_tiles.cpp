/*
 * Runs a pipe puzzle in which tiles are opened, closed and swapped, and checks whether the open
 * ones join up. The controller deals the tiles over the slots, then turns each press into either a
 * toggle or a drop, depending on whether the release counts as a click. Tiles glide to their
 * targets in a routine that asks the controller for a new check on arrival. The check walks from
 * the entry, from pipe end to pipe end, by comparing positions in the scene, so it depends on
 * where the tiles really lie and not on a stored grid. The tiles it passes are lit, even when the
 * walk stops short of the exit.
 */
#include "minigames/chapters01_10/chapter08/pipe_tiles.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {

constexpr int kLyingOrder = 2, kLiftedOrder = 7;
constexpr float kMoveSeconds = 0.4f, kRestSeconds = 0.3f;
constexpr float kJoinDistance = 0.1f, kExitDistance = 0.2f, kOnSlot = 0.05f, kFarthestSlot = 1000;

using State = PuzzleField8_3::StateOfField8_3;
// The values index allConnections, so their order must match the order of that list.
enum Edge { kTop, kBottom, kLeft, kRight };

struct PipeShape {
  std::string_view name;
  State state;
  /// With none, the pivot is left as it is.
  std::optional<float> turn;
  Edge from, to;
};

// The ends have to agree with the turn, which runs counterclockwise: the unturned angle joins top
// and left, so at 90 degrees top becomes left and left becomes bottom.
constexpr std::array<PipeShape, 7> kShapes{{
    {"Field broken", State::Broken, {}, kTop, kBottom},
    {"Field straightH", State::StraightH, 90, kLeft, kRight},
    {"Field straightV", State::StraightV, {}, kTop, kBottom},
    {"Field angle", State::Angle, {}, kTop, kLeft},
    {"Field angle90", State::Angle90, 90, kLeft, kBottom},
    {"Field angle180", State::Angle180, 180, kRight, kBottom},
    {"Field angle270", State::Angle270, 270, kRight, kTop},
}};

}  // namespace

REGISTER_CLASS(PuzzleField8_3, Component);
REGISTER_CLASS(PuzzleController8_3, MiniGameInputController);

void PuzzleField8_3::Describe(ClassInfo<PuzzleField8_3>& info) {
  info.Field("isOpen", &PuzzleField8_3::isOpen)
      .Field("allConnections", &PuzzleField8_3::allConnections)
      .Field("brokenPiece", &PuzzleField8_3::brokenPiece)
      .Field("straightPivot", &PuzzleField8_3::straightPivot)
      .Field("anglePivot", &PuzzleField8_3::anglePivot)
      .Field("connection0", &PuzzleField8_3::connection0)
      .Field("connection1", &PuzzleField8_3::connection1)
      .Field("stateOfField", &PuzzleField8_3::stateOfField);
}

void PuzzleField8_3::OnStart() {
  ShowGlow(false);
  activeSprite = object->GetBelow<Sprite>();
}

void PuzzleField8_3::ShowGlow(bool shown) {
  // Both pivots are switched, whichever of them is on show, so the tile's shape does not matter
  // here.
  for (const Ref<SceneObject> pivot : {straightPivot, anglePivot}) pivot->Child(0)->Child(0)->SetActive(shown);
}

void PuzzleField8_3::Pressed() {
  // Lifts an open tile above the others while it is dragged; a closed one cannot be dragged and
  // keeps its order.
  if (isOpen) activeSprite->order = kLiftedOrder;
}

void PuzzleField8_3::Released() { activeSprite->order = kLyingOrder; }

void PuzzleField8_3::ToggleActiveState() {
  isOpen = !isOpen;
  Get<Animator>()->SetBool("Unlock", isOpen);
}

std::optional<Vec3> PuzzleField8_3::IsConnectionClose(Vec3 point) const {
  // A broken tile gets two ends from the shape table as well, so without this line it would carry
  // the flow.
  if (stateOfField == State::Broken) return {};
  if (Distance(point, connection0->Position()) < kJoinDistance) return connection1->Position();
  if (Distance(point, connection1->Position()) < kJoinDistance) return connection0->Position();
  return {};
}

Routine PuzzleField8_3::MoveToPos(Vec3 target) {
  const Ref<PuzzleController8_3> controller = PuzzleController8_3::instance;
  // The two tiles of a swap glide at the same time and may share a name; the sibling index keeps
  // their entries apart.
  const std::string busyPart = fmt::format("{}{}", object->name, object->SiblingIndex());
  controller->BlockAnimation(busyPart);
  Log::Info("MoveToPos: ({}, {}, {})", target.x, target.y, target.z);
  // Keeps the finger from picking up the tile while it is on its way.
  Get<Collider>()->SetEnabled(false);
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(kMoveSeconds);
  co_await Moves::CappedGlide(object, target, kMoveSeconds);
  Get<Collider>()->SetEnabled(true);
  // Comes after the glide because pipe ends are matched by position, and those are only right once
  // the tile has arrived.
  controller->CheckGameFinished();
  co_await Seconds(kRestSeconds);
  controller->UnblockAnimation(busyPart);
}

void PuzzleField8_3::SetField() {
  const auto shape = std::ranges::find(kShapes, object->name, &PipeShape::name);
  // The name has to match exactly. With any other name the tile keeps the state and ends it
  // already has.
  if (shape == kShapes.end()) return;
  stateOfField = shape->state;
  const bool isStraight = stateOfField == State::StraightH || stateOfField == State::StraightV;
  const Ref<SceneObject> shown = stateOfField == State::Broken ? brokenPiece : isStraight ? straightPivot : anglePivot;
  for (const Ref<SceneObject> graphic : {brokenPiece, straightPivot, anglePivot}) graphic->SetActive(graphic == shown);
  if (shape->turn) shown->SetLocalAngle(*shape->turn);
  connection0 = allConnections.at(shape->from);
  connection1 = allConnections.at(shape->to);
}

void PuzzleController8_3::Describe(ClassInfo<PuzzleController8_3>& info) {
  info.Field("fields", &PuzzleController8_3::fields)
      .Field("startingPositions", &PuzzleController8_3::startingPositions)
      .Field("startPoint", &PuzzleController8_3::startPoint)
      .Field("endPoint", &PuzzleController8_3::endPoint)
      .Operation("FixFields", &PuzzleController8_3::FixFields);
}

void PuzzleController8_3::Validate() {
  // OnStart gives slot after slot to the tile of the same index, so each slot needs a tile.
  // Surplus tiles are not dealt and stay where they are.
  if (startingPositions.size() > fields.size()) throw ContentError("there are more slots than tiles");
}

void PuzzleController8_3::OnStart() {
  ReportStarted("bioshock_8_3");
  const std::vector<int> slots = Deal(std::ssize(startingPositions), Rng());
  for (size_t i = 0; i < slots.size(); ++i) fields[i]->object->SetPosition(startingPositions[slots[i]]->Position());
}

void PuzzleController8_3::FixFields() {
  for (const Ref<PuzzleField8_3> tile : fields) tile->SetField();
}

void PuzzleController8_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished || !tempBlock.Take(hitObject)) return;
  drag.Begin(tempBlock->object, position);
  tempBlock->Pressed();
  BlockAnimation("mouseDown");
}

void PuzzleController8_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  // A closed tile can be held, for the tap that opens it, but does not follow the finger.
  if (!finished && tempBlock && tempBlock->isOpen) drag.Follow(position);
}

void PuzzleController8_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (finished) return;
  UnblockAnimation("mouseDown");
  const Ref<PuzzleField8_3> tile = tempBlock.LetGo();
  if (!tile) return;
  if (isClick) {
    Toggle(tile);
    CheckGameFinished();
  } else if (tile->isOpen) {
    Drop(tile);
  }
  tile->Released();
}

void PuzzleController8_3::Toggle(Ref<PuzzleField8_3> tile) {
  // With 18 tiles open, a tap on a closed one only sets off this reaction; another tile has to be
  // closed first. Closing is never refused.
  if (!tile->isOpen && numberOfActive >= maxNumberOfActive) return Puzzle::Simulate("MaximumReached");
  Puzzle::Simulate(tile->isOpen ? "CloseBlock" : "OpenBlock");
  // An open tile may have followed the finger a little during the tap.
  if (tile->isOpen) tile->MoveToPosition(drag.Origin());
  // Has to read isOpen before ToggleActiveState flips it, or the count would run the wrong way.
  numberOfActive += tile->isOpen ? -1 : 1;
  tile->ToggleActiveState();
}

void PuzzleController8_3::Drop(Ref<PuzzleField8_3> tile) {
  const Ref<SceneObject> slot = NearestSlot(tile->object->Position());
  if (!slot) {
    Log::Info("GRESKA");
    return tile->MoveToPosition(drag.Origin());
  }
  // Only an open tile can be swapped. If the nearest slot is the dragged tile's own, or holds a
  // closed tile, nothing matches and the tile glides back.
  const auto other = std::ranges::find_if(fields, [&](Ref<PuzzleField8_3> each) {
    return each != tile && each->isOpen && Distance(each->object->Position(), slot->Position()) < kOnSlot;
  });
  if (other == fields.end()) return tile->MoveToPosition(drag.Origin());
  Log::Info("moving {}", other - fields.begin());
  // The other tile goes to where this drag began, so the two trade slots and no slot is left with
  // two tiles.
  tile->MoveToPosition(slot->Position());
  (*other)->MoveToPosition(drag.Origin());
  Puzzle::Simulate("SwitchPosition");
}

Ref<SceneObject> PuzzleController8_3::NearestSlot(Vec3 point) const {
  for (const auto slot : startingPositions) Log::Info("Magnitude: {}", Distance(slot->Position(), point));
  return Puzzle::Nearest(startingPositions, point, kFarthestSlot);
}

void PuzzleController8_3::CheckGameFinished() {
  // Both moves of a swap end with a check.
  if (finished) return;
  // The walk uses this list both as its memory of visited tiles and as its result, so it has to
  // start out empty.
  connectedToStart.clear();
  if (CheckPosition(startPoint->Position(), -1)) {
    Log::Info("GAME FINISHED");
    ReportCompleted();
    Finish();
  } else {
    Log::Info("GAME NOT FINISHED");
  }
  // The glow is first taken from every tile and then given to those on the path, so tiles that
  // have dropped out of the flow go dark.
  for (const Ref<PuzzleField8_3> tile : fields) tile->DisconnectedToStart();
  for (const Ref<PuzzleField8_3> tile : connectedToStart) tile->ConnectedToStart();
}

// Follows a single path: the first open, unvisited tile that touches the point is taken, and there
// is no going back to try another. For example, if the point is the top of an upright pipe, the
// walk goes on from its bottom. Each step uses up one tile, so the recursion ends after at most as
// many steps as there are tiles.
bool PuzzleController8_3::CheckPosition(Vec3 point, int currentConnection) {
  if (Distance(point, endPoint->Position()) < kExitDistance) {
    Log::Info("found path from {}", currentConnection);
    return true;
  }
  for (int i = 0; i < std::ssize(fields); ++i) {
    // A tile that is dragged over others could lead the walk in a circle.
    if (!fields[i]->isOpen || std::ranges::count(connectedToStart, fields[i])) continue;
    const std::optional<Vec3> farEnd = fields[i]->IsConnectionClose(point);
    if (!farEnd) continue;
    // Must happen before the next step: the new point is this tile's own far end, so the tile
    // would match again and send the walk back.
    connectedToStart.push_back(fields[i]);
    Log::Info("connectionClose: {}", i);
    return CheckPosition(*farEnd, i);
  }
  return false;
}

void PuzzleController8_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

void PuzzleController8_3::Finish() {
  // Makes later presses, drags, releases and checks return early, also after a skip, which does
  // not report a completion here.
  finished = true;
  Puzzle::Finish();
}

/*
 * Turns a diagonal drag into slides of one stone. Pressed notes the stone and where the finger
 * went down, Holding picks a direction, the stone probes whether it may step there, and
 * MovePieceCor carries it over. Each spot remembers what lay over it when SomethingOver last ran,
 * and the win test reads that memory, so CheckTriggers has to run after a slide and before
 * GameCompleted. pieceDraging keeps a second slide from starting while one runs.
 */
#include "minigames/chapters21_31/chapter23/diagonal_slider.h"

#include "engine/assets/describe.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/probe_grid.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kProbeRadius = 0.5f;
constexpr float kSpotRadius = 0.15f;
}  // namespace

REGISTER_CLASS(Piece_23_4, Component);
REGISTER_CLASS(Trigger_23_4, Component);
REGISTER_CLASS(CircleMGController_23_4, MiniGameInputController);

void Piece_23_4::Describe(ClassInfo<Piece_23_4>& info) {
  info.Field("pieceIndex", &Piece_23_4::pieceIndex)
      .Field("stepSize", &Piece_23_4::stepSize)
      .Field("counter", &Piece_23_4::counter);
}

// Scaled once, at the start: a stepSize of 0.915 under a fit of 0.5 becomes 0.4575.
void Piece_23_4::OnStart() { stepSize *= Puzzle::Fit(); }

Vec3 Piece_23_4::MovePiece(int directionID) {
  const float s = stepSize;
  Vec3 direction{0};
  switch (directionID) {
    case 0:
      direction = {s, -s, 0};
      break;
    case 1:
      direction = {-s, -s, 0};
      break;
    case 2:
      direction = {-s, s, 0};
      break;
    case 3:
      direction = {s, s, 0};
      break;
    default:
      break;
  }
  // counter carries the answer back from the probe: it stays 1 when the way is barred and becomes
  // 2 when it is free, so the factor below is 0 or 1. With a step of 0.915, direction 0 gives
  // (0.915, -0.915, 0) or nothing. An unknown direction gives zero either way.
  counter = 1;
  numberOfTimesItCanMove(direction);
  return direction * static_cast<float>(counter - 1);
}

void Piece_23_4::numberOfTimesItCanMove(Vec3 direction) {
  // SomethingOver has to come first, since it refreshes the otherObj that is read after it. A spot
  // covered by this very stone counts as free, so that the stone does not bar its own way.
  const auto admits = [this](Ref<Trigger_23_4> spot) { return !spot->SomethingOver() || spot->otherObj == object; };
  // counter is still 1 here, so the probe looks exactly one step away.
  if (ProbeGrid::CanStep<Trigger_23_4>({object}, direction * static_cast<float>(counter), kProbeRadius, admits)) {
    counter = 2;
  }
}

void Trigger_23_4::Describe(ClassInfo<Trigger_23_4>& info) {
  info.Field("otherObj", &Trigger_23_4::otherObj)
      .Field("correct", &Trigger_23_4::correct)
      .Field("slotIndex", &Trigger_23_4::slotIndex);
}

bool Trigger_23_4::SomethingOver() {
  const Ref<Piece_23_4> piece = ProbeGrid::BlockAt<Piece_23_4>(object->Position(), kSpotRadius);
  // Both fields are rewritten on each call, so a spot that a stone has left goes back to empty and
  // not correct.
  otherObj = piece ? piece->object : Ref<SceneObject>();
  correct = piece && piece->pieceIndex == slotIndex;
  return static_cast<bool>(piece);
}

void CircleMGController_23_4::Describe(ClassInfo<CircleMGController_23_4>& info) {
  info.Field("allTriggers", &CircleMGController_23_4::allTriggers)
      .Field("normalObj", &CircleMGController_23_4::normalObj)
      .Field("skipObj", &CircleMGController_23_4::skipObj)
      .Field("tempSlidingPiece", &CircleMGController_23_4::tempSlidingPiece)
      .Field("dragRange", &CircleMGController_23_4::dragRange)
      .Field("pieceDraging", &CircleMGController_23_4::pieceDraging)
      .Field("finished", &CircleMGController_23_4::finished)
      .Field("time", &CircleMGController_23_4::time);
}

void CircleMGController_23_4::Validate() {
  if (allTriggers.empty()) throw ContentError("it takes at least one spot");
  if (!normalObj || !skipObj) throw ContentError("it takes the board as played and the solved one");
}

void CircleMGController_23_4::CheckTriggers() {
  for (const Ref<Trigger_23_4> spot : allTriggers) spot->SomethingOver();
}

void CircleMGController_23_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !hit) return;
  tempSlidingPiece = hit.Get<Piece_23_4>();
  if (!tempSlidingPiece) return;
  BlockAnimation("press");
  CheckTriggers();
  startDragPos = position;
}

void CircleMGController_23_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempSlidingPiece || pieceDraging) return;
  lastMousePos = position;
  currentDragPos = position - startDragPos;
  const float dx = currentDragPos.x, dy = currentDragPos.y, range = dragRange;
  int direction = -1;
  // Both axes have to pass the range. With a range of 30, a drag of (40, 35) goes up right, while
  // (40, 10) is no diagonal yet and waits for more movement.
  if (dx > range && dy > range) {
    direction = 3;
  } else if (dx < -range && dy < -range) {
    direction = 1;
  } else if (dy > range && dx < -range) {
    direction = 2;
  } else if (dy < -range && dx > range) {
    direction = 0;
  } else {
    return;
  }
  MovePiece(direction);
}

void CircleMGController_23_4::MovePiece(int direction) {
  const Vec3 step = tempSlidingPiece->MovePiece(direction);
  // A barred step leaves pieceDraging and the start of the drag alone, so the same hold can still
  // turn to another direction.
  if (step == Vec3(0)) return;
  pieceDraging = true;
  tempCor.Stop();
  Puzzle::React("pieceSlide");
  tempCor = Run(MovePieceCor(tempSlidingPiece, tempSlidingPiece->object->Position() + step));
}

// The stone is handed over as an argument because Released may empty tempSlidingPiece while the
// slide is still running.
Routine CircleMGController_23_4::MovePieceCor(Ref<Piece_23_4> piece, Vec3 target) {
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(time);
  lerpValue = 0;
  // The next step is measured from where the finger was when this one began, so one long hold can
  // slide the stone several times, each after a further dragRange on both axes.
  startDragPos = lastMousePos;
  const Vec3 start = piece->object->Position();
  co_await Timed(time, [&](float t) {
    piece->object->SetPosition(Lerp(start, target, t));
    lerpValue = t * time;
  });
  CheckTriggers();
  if (GameCompleted()) Finish();
  // Cleared last, so that Holding starts no new step before the spots are read again and the win
  // is tested.
  pieceDraging = false;
}

bool CircleMGController_23_4::GameCompleted() const {
  // Spots that ask for no number pass whether or not a stone lies on them.
  return std::ranges::all_of(allTriggers,
                             [](Ref<Trigger_23_4> spot) { return spot->slotIndex == -1 || spot->correct; });
}

void CircleMGController_23_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !tempSlidingPiece) return;
  UnblockAnimation("press");
  tempSlidingPiece = {};
}

void CircleMGController_23_4::Finish() {
  Log::Debug("<color=green>Finish</color>");
  Puzzle::Finish();
  finished = true;
}

void CircleMGController_23_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

/*
 * Takes a drag through to a frog's step, a ball's drop and the end of the game. The puzzle turns
 * finger travel into directions, the pressed frog probes the cells one step ahead and answers with
 * an offset, and a routine glides it there. When the glide ends, the frog's ball looks for a free
 * hole and falls into it after a short delay. The holes' full flags are the only measure of
 * completion, and pieceDraging keeps Holding from starting a step while one is running.
 */
#include "minigames/chapters21_31/chapter21/frog_balls.h"

#include "engine/assets/describe.h"
#include "engine/render/sprite.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kProbeRadius = 0.5f;
constexpr float kDropDelay = 0.1f;
constexpr float kDroppedScale = 0.9f;
constexpr int kBallOrder = 11;
/// The ball hangs in its slot on its frog, and the frogs on the board, where a dropped ball stays.
constexpr int kBoardAboveBall = 4;
}  // namespace

REGISTER_CLASS(BoardHole_21_1, Component);
REGISTER_CLASS(SlidingFrogTrigger_21_1, Component);
REGISTER_CLASS(FrogBall_21_1, Component);
REGISTER_CLASS(SlidingFrogPiece_21_1, Component);
REGISTER_CLASS(SlidingFrogPuzzle_21_1, MiniGameInputController);

void BoardHole_21_1::Describe(ClassInfo<BoardHole_21_1>& info) { info.Field("full", &BoardHole_21_1::full); }

void FrogBall_21_1::Describe(ClassInfo<FrogBall_21_1>& info) {
  info.Field("myRadius", &FrogBall_21_1::myRadius)
      .Field("dropped", &FrogBall_21_1::dropped)
      .Field("frogController", &FrogBall_21_1::frogController);
}

// Only the first collider found counts, so layerMask has to pick out the holes: if something else
// came first, the ball would not drop. A full hole is remembered in myHole too, but starts no
// fall.
void FrogBall_21_1::CheckForHole() {
  if (dropped) return;
  const auto found = Physics::AllInCircle(object->Position(), myRadius, frogController->layerMask);
  if (found.empty()) return;
  const Ref<BoardHole_21_1> hole = found.front()->Get<BoardHole_21_1>();
  if (!hole) return;
  myHole = hole;
  if (!hole->full) CallAfter("FallIntoHole", kDropDelay, &FrogBall_21_1::FallIntoHole);
}

void FrogBall_21_1::FallIntoHole() {
  // Set before GameCompleted is asked, or the last ball would not count itself. Finish does not
  // end this method: the winning ball is still seated below.
  myHole->full = true;
  if (frogController->GameCompleted()) frogController->Finish();
  UpdateSortingLayers();
  object->SetLocalScale(kDroppedScale);
  // Climbs from ball to slot, frog, frogs and board, four parents in all, and stops early if the
  // chain is shorter. Under the board, the ball no longer moves with its frog.
  Ref<SceneObject> board = object;
  for (int i = 0; i < kBoardAboveBall && board->Parent(); ++i) board = board->Parent();
  object->SetParent(board);
  object->SetPosition(myHole->object->Position());
  dropped = true;
}

// Puts the ball and its first child one order lower each, so a ball at 11 goes to 10.
void FrogBall_21_1::UpdateSortingLayers() {
  if (const auto sprite = object->Get<Sprite>()) --sprite->order;
  if (object->ChildCount() == 0) return;
  if (const auto sprite = object->Child(0)->Get<Sprite>()) --sprite->order;
}

// Sets fixed orders instead of adding back what the drop took, so it also suits a ball that never
// dropped, and repeated restarts add up to nothing. The hole it frees may hold another frog's
// ball; that works because RestartGame sends back the balls of all the listed frogs together.
void FrogBall_21_1::ReturnFromHole() {
  if (myHole) myHole->full = false;
  object->SetLocalScale(1);
  if (const auto sprite = object->Get<Sprite>()) sprite->order = kBallOrder;
  if (object->ChildCount() > 0) {
    if (const auto sprite = object->Child(0)->Get<Sprite>()) sprite->order = kBallOrder - 1;
  }
}

void SlidingFrogPiece_21_1::Describe(ClassInfo<SlidingFrogPiece_21_1>& info) {
  info.Field("restartButton", &SlidingFrogPiece_21_1::restartButton)
      .Field("triggerPoints", &SlidingFrogPiece_21_1::triggerPoints)
      .Field("myBall", &SlidingFrogPiece_21_1::myBall)
      .Field("ballSlot", &SlidingFrogPiece_21_1::ballSlot)
      .Field("horizontalStep", &SlidingFrogPiece_21_1::horizontalStep)
      .Field("verticalStep", &SlidingFrogPiece_21_1::verticalStep);
}

void SlidingFrogPiece_21_1::OnStart() {
  startPos = object->LocalPosition();
  col = object->Get<Collider>();
  // Scaled in place, so this must happen once only; a second pass would multiply the steps again.
  horizontalStep *= Puzzle::Fit();
  verticalStep *= Puzzle::Fit();
}

// The counter carries the result: it starts at 1 and the probe raises it to 2 if the way is free,
// so the offset is one step or zero. An unknown direction gives zero as well.
Vec3 SlidingFrogPiece_21_1::MovePiece(int directionID) {
  const Vec3 dir = directionID == 0   ? Vec3(horizontalStep, 0, 0)
                   : directionID == 1 ? Vec3(-horizontalStep, 0, 0)
                   : directionID == 2 ? Vec3(0, verticalStep, 0)
                   : directionID == 3 ? Vec3(0, -verticalStep, 0)
                                      : Vec3(0);
  counter = 1;
  numberOfTimesItCanMove(dir);
  return dir * static_cast<float>(counter - 1);
}

// Shifts every cell point of the frog by one step and asks the cells found there. The frog's own
// cells must pass: when one that covers two cells side by side moves right, its left point lands
// on the cell its right point covers now. somethingOver is asked first, before otherObj is
// compared.
void SlidingFrogPiece_21_1::numberOfTimesItCanMove(Vec3 dir) {
  // A cell lets the frog in when it is free or when the frog itself covers it.
  const bool free = ProbeGrid::CanStep<SlidingFrogTrigger_21_1>(
      triggerPoints, dir * static_cast<float>(counter), kProbeRadius,
      [this](Ref<SlidingFrogTrigger_21_1> cell) { return !cell->somethingOver() || cell->otherObj == object; });
  if (free) counter = 2;
}

void SlidingFrogPiece_21_1::RestartPiece() {
  object->SetLocalPosition(startPos);
  if (!myBall) return;
  // Back under the slot before the position and scale are set, since the local scale of 1 is meant
  // relative to the slot. Clearing dropped lets CheckForHole work for this ball again.
  myBall->object->SetParent(ballSlot);
  myBall->object->SetPosition(ballSlot->Position());
  myBall->ReturnFromHole();
  myBall->dropped = false;
}

void SlidingFrogPiece_21_1::DisableCol() {
  if (col) col->SetEnabled(false);
}

void SlidingFrogPuzzle_21_1::Describe(ClassInfo<SlidingFrogPuzzle_21_1>& info) {
  info.Field("allTriggers", &SlidingFrogPuzzle_21_1::allTriggers)
      .Field("holes", &SlidingFrogPuzzle_21_1::holes)
      .Field("allFrogs", &SlidingFrogPuzzle_21_1::allFrogs)
      .Field("layerMask", &SlidingFrogPuzzle_21_1::layerMask)
      .Field("normalObj", &SlidingFrogPuzzle_21_1::normalObj)
      .Field("skipObj", &SlidingFrogPuzzle_21_1::skipObj)
      .Field("dragRange", &SlidingFrogPuzzle_21_1::dragRange)
      .Field("time", &SlidingFrogPuzzle_21_1::time)
      .Field("pieceDraging", &SlidingFrogPuzzle_21_1::pieceDraging)
      .Field("finished", &SlidingFrogPuzzle_21_1::finished);
  info.Operation("CheckFinish", &SlidingFrogPuzzle_21_1::CheckFinish);
}

void SlidingFrogPuzzle_21_1::Validate() {
  // With no holes, GameCompleted would be true from the start, as all_of holds for an empty list.
  if (holes.empty()) throw ContentError("the board needs its holes");
  for (const auto& frog : allFrogs) {
    if (!frog->restartButton && frog->triggerPoints.empty())
      throw ContentError(fmt::format("the frog {} has no cell points", frog->object->name));
    // RestartPiece uses the slot of any frog with a ball without checking it.
    if (frog->myBall && !frog->ballSlot) throw ContentError("a frog with a ball needs its ball's slot");
  }
}

void SlidingFrogPuzzle_21_1::OnStart() {
  // Built anew because dragRange is a described field and may differ from the 30 that the member
  // starts with.
  drag = ProbeGrid::StepDrag(dragRange);
  CheckTriggers();
}

void SlidingFrogPuzzle_21_1::OnDisable() {
  MiniGameInputController::OnDisable();
  // Closed in mid-move: the frog lands, as the move would have ended.
  if (!pieceDraging || !moving) return;
  moving->SetPosition(movingTo);
  if (const auto frog = moving->Get<SlidingFrogPiece_21_1>(); frog && frog->myBall) frog->myBall->CheckForHole();
  // Without this, Holding would refuse every step after the zone is opened again.
  pieceDraging = false;
}

void SlidingFrogPuzzle_21_1::CheckTriggers() {
  // The answers are dropped here; a step asks its cells again before it moves.
  for (const auto& cell : allTriggers) cell->somethingOver();
}

void SlidingFrogPuzzle_21_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  tempSlidingPiece = hit.Get<SlidingFrogPiece_21_1>();
  if (!tempSlidingPiece) return;
  CheckTriggers();
  drag.Begin(position);
}

void SlidingFrogPuzzle_21_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempSlidingPiece || pieceDraging || tempSlidingPiece->restartButton) return;
  lastMousePos = position;
  // Each way that the finger went far enough is tried in turn; an upright move after a sideways one replaces it.
  for (const int direction : drag.Passed(position)) MovePiece(direction);
}

void SlidingFrogPuzzle_21_1::MovePiece(int index) {
  const Vec3 offset = tempSlidingPiece->MovePiece(index);
  // A blocked way leaves a running glide and the drag's starting point as they are.
  if (SquaredLength(offset) < 1e-10f) return;
  pieceDraging = true;
  tempCor.Stop();
  Puzzle::React("FrogMove");
  tempCor = Run(MovePieceCor(offset));
}

Routine SlidingFrogPuzzle_21_1::MovePieceCor(Vec3 pos) {
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(time);
  // Measures the next step from where the finger was when this one began. Holding does not update
  // lastMousePos during the glide, so travel made meanwhile counts towards the next step.
  drag.Begin(lastMousePos);
  // Kept locally, because a press during the glide may put another piece into tempSlidingPiece.
  const Ref<SlidingFrogPiece_21_1> frog = tempSlidingPiece;
  const Vec3 start = frog->object->Position(), end = start + pos;
  moving = frog->object;
  movingTo = end;
  co_await Moves::To(frog->object, end, time);
  // Lands on the exact end, so that small errors do not add up over many steps and shift the cell
  // points.
  frog->object->SetPosition(end);
  if (frog->myBall) frog->myBall->CheckForHole();
  pieceDraging = false;
}

void SlidingFrogPuzzle_21_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  UnblockAnimation("press");
  // The button is the piece that was pressed, and only a click restarts; a drag begun on it does
  // nothing.
  if (tempSlidingPiece && isClick && tempSlidingPiece->restartButton) RestartGame();
}

void SlidingFrogPuzzle_21_1::RestartGame() {
  Log::Info("Restart!");
  for (const auto& frog : allFrogs) frog->RestartPiece();
}

bool SlidingFrogPuzzle_21_1::GameCompleted() const {
  return std::ranges::all_of(holes, [](const Ref<BoardHole_21_1>& hole) { return hole->full; });
}

void SlidingFrogPuzzle_21_1::CheckFinish() {
  if (GameCompleted()) Finish();
}

// Reached from the last ball's fall, from CheckFinish and from a skip. The finished flag then
// turns away presses and holds.
void SlidingFrogPuzzle_21_1::Finish() {
  for (const auto& frog : allFrogs) frog->DisableCol();
  Log::Info("<color=green>Finish</color>");
  // The last ball may drop after the close-up has been closed.
  Puzzle::Finish(object->Get<MinigameObject>());
  finished = true;
}

void SlidingFrogPuzzle_21_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
  Finish();
}

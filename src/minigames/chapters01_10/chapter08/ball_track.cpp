/*
 * Runs a sliding-block puzzle on a square grid. At the start the blocks are scattered over free
 * cells; a press then picks the block on the cell that was hit, and the release decides whether
 * the gesture was a swipe and moves the block by one cell. occupiedMatrix says which cells are
 * taken, while the blocks' real positions say which block lies where, so a move has to keep both
 * in step. After each move the routes are checked, and a finished route starts the ball and locks
 * the board through animationInProgress.
 */
#include "minigames/chapters01_10/chapter08/ball_track.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kRouteLength = 6;
constexpr float kOnCell = 0.1f;
constexpr float kPushSeconds = 0.15f;
}  // namespace

REGISTER_CLASS(PuzzleBlock8_5, Component);
REGISTER_CLASS(PuzzlePosition8_5, Component);
REGISTER_CLASS(BallPuzzleController8_5, MiniGameInputController);

void PuzzleBlock8_5::Describe(ClassInfo<PuzzleBlock8_5>& info) {
  info.Field("finalPosition", &PuzzleBlock8_5::finalPosition)
      .Field("finalPositionAlternative", &PuzzleBlock8_5::finalPositionAlternative);
}

void PuzzlePosition8_5::Describe(ClassInfo<PuzzlePosition8_5>& info) {
  info.Field("isOccupied", &PuzzlePosition8_5::isOccupied);
}

void BallPuzzleController8_5::Describe(ClassInfo<BallPuzzleController8_5>& info) {
  using Self = BallPuzzleController8_5;
  info.Field("width", &Self::width)
      .Field("height", &Self::height)
      .Field("positions", &Self::positions)
      .Field("blocks", &Self::blocks)
      .Field("minDelta", &Self::minDelta)
      .Field("maxDeltaTime", &Self::maxDeltaTime)
      .Field("ballAnimator", &Self::ballAnimator)
      .Field("moveWithAnimation", &Self::moveWithAnimation);
}

void BallPuzzleController8_5::Validate() {
  if (width != height || std::ssize(positions) != width * height) throw ContentError("the cells must fill a square");
  // OnStart draws cells until it hits a free one, so with more blocks than free cells its loop
  // would never end.
  const auto freeCells = std::ranges::count_if(positions, [](auto cell) { return !cell->isOccupied; });
  if (std::ssize(blocks) > freeCells) throw ContentError("there are more blocks than free cells");
}

void BallPuzzleController8_5::OnStart() {
  ReportStarted("roll_the_ball_8_5");
  for (const Ref<PuzzlePosition8_5> cell : positions) occupiedMatrix.push_back(cell->isOccupied);
  for (const Ref<PuzzleBlock8_5> block : blocks) {
    int cell = 0;
    do {
      const int column = Rng().Range(0, width);
      cell = CellAt(column, Rng().Range(0, height));
    } while (occupiedMatrix[cell]);
    block->object->SetPosition(positions[cell]->object->Position());
    // Marked at once, so that the next block cannot draw the same cell.
    occupiedMatrix[cell] = true;
  }
}

void BallPuzzleController8_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  // Cleared before the early returns, so that a press which picks no block cannot let its release
  // move the previous one.
  startedOnblock = false;
  const auto pressed = std::ranges::find(positions, hitObject.Get<PuzzlePosition8_5>());
  if (animationInProgress || pressed == positions.end()) return;
  const int cell = static_cast<int>(pressed - positions.begin());
  const auto block = std::ranges::find_if(blocks, [&](auto each) { return LiesOn(each, cell); });
  if (block == blocks.end()) return;
  objectToMove = (*block)->object;
  startedOnblock = true;
  Log::Info("startedOnblock");
  // Cells are numbered row by row: with a width of 4, cell 6 is row 1, column 2.
  startingHeight = cell / width;
  startingWidth = cell % width;
  Log::Info("started drag on h: {} w: {}", startingHeight, startingWidth);
  mouseDownTime = Clock::Real();
  mouseDownPosition = position;
}

void BallPuzzleController8_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // The base has just cleared the flag, and closing the zone now would strand the gliding block.
  if (animationInProgress) isAnimationActive = true;
  if (!std::exchange(startedOnblock, false)) return;
  Log::Info("({}, {}) ({}, {})", mouseDownPosition.x, mouseDownPosition.y, position.x, position.y);
  // Too slow or too short a gesture is dropped here, before the sound. The sound therefore also
  // plays for a swipe that MoveBlock then refuses.
  if (Clock::Real() - mouseDownTime >= maxDeltaTime || Distance(position, mouseDownPosition) <= minDelta) return;
  Puzzle::Simulate("moveBallItemSound");
  Log::Info("is swipe");
  const Vec3 swipe = position - mouseDownPosition;
  // The longer axis wins, and a tie counts as vertical. A swipe of (40, -25) moves the block one
  // column to the right.
  if (std::abs(swipe.x) > std::abs(swipe.y)) return MoveHorizontal(swipe.x);
  MoveVertical(swipe.y);
}

void BallPuzzleController8_5::MoveHorizontal(float deltaX) {
  MoveBlock(startingWidth, startingHeight, startingWidth + (deltaX < 0 ? -1 : 1), startingHeight);
}

void BallPuzzleController8_5::MoveVertical(float deltaY) {
  // Rows count downwards while y grows upwards, so a downward swipe, with a negative deltaY, adds
  // one to the row.
  MoveBlock(startingWidth, startingHeight, startingWidth, startingHeight + (deltaY < 0 ? 1 : -1));
}

void BallPuzzleController8_5::MoveBlock(int initialX, int initialY, int endX, int endY) {
  if (endX < 0 || endX >= width || endY < 0 || endY >= height || occupiedMatrix[CellAt(endX, endY)]) return;
  // The matrix changes before the glide starts, so it already describes the board as it will be
  // when the block arrives.
  occupiedMatrix[CellAt(initialX, initialY)] = false;
  occupiedMatrix[CellAt(endX, endY)] = true;
  const Vec3 endPosition = positions[CellAt(endX, endY)]->object->Position();
  if (moveWithAnimation) {
    Run("MoveInTime", MoveInTime(endPosition));
  } else {
    objectToMove->SetPosition(endPosition);
    CheckFinish();
  }
}

Routine BallPuzzleController8_5::MoveInTime(Vec3 endPosition) {
  isAnimationActive = animationInProgress = true;
  // Lerp starts from the block's present place, not from where it set off, so each step covers the
  // share t of what is left: quick at first, then slowing down.
  co_await Timed(Timing::Under(kPushSeconds),
                 [&](float t) { objectToMove->SetPosition(Lerp(objectToMove->Position(), endPosition, t)); });
  // The flags must be cleared before the check, because RollBall sets animationInProgress again to
  // keep the finished board locked.
  isAnimationActive = animationInProgress = false;
  CheckFinish();
}

void BallPuzzleController8_5::CheckFinish() {
  if (IsRouteLaid(&PuzzleBlock8_5::finalPosition)) {
    Log::Info("GAME FINISHED");
    RollBall("Finished2");
  } else if (IsRouteLaid(&PuzzleBlock8_5::finalPositionAlternative)) {
    RollBall("Finished");
  }
}

bool BallPuzzleController8_5::IsRouteLaid(int PuzzleBlock8_5::*cellOnRoute) const {
  // The count must be exactly six. A finalPosition of kNoPath leaves the block out of both routes,
  // so a block that has a finalPosition also needs a valid alternative: positions.at throws for
  // -1.
  return kRouteLength == std::ranges::count_if(blocks, [&](Ref<PuzzleBlock8_5> block) {
           return block->finalPosition != PuzzleBlock8_5::kNoPath && LiesOn(block, (*block).*cellOnRoute);
         });
}

void BallPuzzleController8_5::RollBall(const std::string& trigger) {
  Puzzle::Finish();
  // Nothing resets this afterwards, so later presses are ignored while the ball rolls and after
  // it.
  animationInProgress = true;
  ballAnimator->SetTrigger(trigger);
  ReportCompleted();
}

bool BallPuzzleController8_5::LiesOn(Ref<PuzzleBlock8_5> block, int cell) const {
  // Compares places rather than reading occupiedMatrix, which knows that a cell is taken but not
  // by which block.
  return Distance(block->object->Position(), positions.at(cell)->object->Position()) < kOnCell;
}

void BallPuzzleController8_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}

/*
 * Shuffles and turns hexagonal cells, then lets the player put each back upright on its own slot.
 * A press takes a cell and notes its slot; the release either turns the cell or swaps it with the
 * one it is dropped on. Turns and glides run as routines on the cells and end in
 * CheckGameFinished, which reads the turn from currentPosition but the slot from where the cell
 * actually lies.
 */
#include "minigames/chapters01_10/chapter09/hive.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_board.h"

namespace {
constexpr int kSides = 6;
constexpr float kStepDegrees = 360.0f / kSides;
// The pause just outlasts the glide, so that cells have landed before the next press looks up a
// slot by place.
constexpr float kTurnSeconds = 0.2f, kGlideSeconds = 0.3f, kPauseSeconds = 0.31f, kShowSolvedSeconds = 0.3f;
}  // namespace

REGISTER_CLASS(HexagonPart9_3, Component);
REGISTER_CLASS(HexagonPuzzleController9_3, MiniGameInputController);

void HexagonPart9_3::Rotate() {
  // The prefix keeps the turn's name apart from that of the glide, which runs at the same time
  // after a tap.
  if (!isMoving) Run("RotateSelf", HexagonPuzzleController9_3::instance->BusyWith("rot" + BusyName(), RotateSelf()));
}

void HexagonPart9_3::MoveToPosition(Vec3 target) {
  isMoving = true;
  Run(HexagonPuzzleController9_3::instance->BusyWith(BusyName(), MoveToPos(target)));
}

std::string HexagonPart9_3::BusyName() const { return fmt::format("{}{}", object->name, object->SiblingIndex()); }

Routine HexagonPart9_3::RotateSelf() {
  isRotating = true;
  Puzzle::SetOrder(object, SlotBoard::kMovingOrder);
  Get<Collider>()->SetEnabled(false);
  // The turn runs from the old step to the new one: from 5 to 6 it goes from 300 to 360 degrees.
  // Wrapping the count to 0 would swing the cell back through the whole circle.
  ++currentPosition;
  co_await Timed(Timing::Under(kTurnSeconds),
                 [&](float t) { object->SetLocalAngle(kStepDegrees * (currentPosition - 1 + t)); });
  Puzzle::SetOrder(object, SlotBoard::kLyingOrder);
  HexagonPuzzleController9_3::instance->CheckGameFinished();
  isRotating = false;
  // Whichever routine ends last turns the collider on. After a tap the turn takes 0.2 seconds and
  // the glide 0.3, so it is left to the glide.
  if (!isMoving) Get<Collider>()->SetEnabled(true);
}

Routine HexagonPart9_3::MoveToPos(Vec3 target) {
  co_await SlotBoard::Glide(object, target, kGlideSeconds);
  HexagonPuzzleController9_3::instance->CheckGameFinished();
  isMoving = false;
  if (!isRotating) Get<Collider>()->SetEnabled(true);
}

void HexagonPuzzleController9_3::Describe(ClassInfo<HexagonPuzzleController9_3>& info) {
  info.Field("allBlocks", &HexagonPuzzleController9_3::allBlocks)
      .Field("startingPositions", &HexagonPuzzleController9_3::startingPositions);
}

void HexagonPuzzleController9_3::Validate() {
  if (allBlocks.size() != startingPositions.size()) throw ContentError("it takes one slot for each cell");
}

void HexagonPuzzleController9_3::OnStart() {
  ReportStarted("hive_9_3");
  const std::vector<int> deal = Deal(static_cast<int>(allBlocks.size()), Rng());
  for (size_t i = 0; i < allBlocks.size(); ++i) {
    HexagonPart9_3& block = *allBlocks[i];
    block.currentPosition = Rng().Range(0, kSides);
    block.object->SetPosition(Slot(deal[i]));
    block.object->SetLocalAngle(kStepDegrees * block.currentPosition);
  }
}

void HexagonPuzzleController9_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!canMoveAgain || !tempBlock.Take(hitObject)) return;
  BlockAnimation(SlotBoard::kPressPart);
  canMoveAgain = false;
  drag.Begin(tempBlock->object, position);
  SlotBoard::Lift(*tempBlock->object);
  // Has to follow Begin, since it looks up the slot from the origin of this drag.
  startingIndex = SlotBoard::NearestSlot(startingPositions, drag.Origin());
}

void HexagonPuzzleController9_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (tempBlock) drag.Follow(position);
}

void HexagonPuzzleController9_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const Ref<HexagonPart9_3> block = tempBlock.LetGo();
  if (!block) return;
  UnblockAnimation(SlotBoard::kPressPart);
  isClick ? Turn(block) : Drop(block);
  CallAfter("EnableMove", kPauseSeconds, &HexagonPuzzleController9_3::EnableMove);
}

void HexagonPuzzleController9_3::Turn(Ref<HexagonPart9_3> block) {
  Log::Info("isClick rotate");
  Puzzle::Simulate("rotateMini");
  // Must come before MoveToPosition, which sets isMoving and would make Rotate do nothing.
  block->Rotate();
  // A tap may have nudged it.
  block->MoveToPosition(Slot(startingIndex));
}

void HexagonPuzzleController9_3::Drop(Ref<HexagonPart9_3> block) {
  const int slot = SlotBoard::SlotForDrop(startingPositions, block->object->Position());
  if (slot == SlotBoard::kNoSlot) return block->MoveToPosition(Slot(startingIndex));
  Puzzle::Simulate("moveMini");
  block->MoveToPosition(Slot(slot));
  Log::Info("moving hold piece to position {}", slot);
  // The dragged cell is left out of the search, so a drop on its own slot finds no other and it
  // just glides home. When it goes from slot 2 to slot 5, the cell on 5 goes to 2.
  const int other = SlotBoard::OtherPieceOn(*startingPositions[slot], allBlocks, block);
  if (other < 0) return;
  Log::Info("moving {}", other);
  Log::Info("moving other piece to position {}", startingIndex);
  allBlocks[other]->MoveToPosition(Slot(startingIndex));
}

void HexagonPuzzleController9_3::CheckGameFinished() {
  // The winning move ends twice: in two glides, or in a turn and a glide.
  if (finished) return;
  for (size_t i = 0; i < allBlocks.size(); ++i) {
    // The count is not wrapped, so 6 and 12 are as upright as 0.
    if (allBlocks[i]->currentPosition % kSides != 0) return;
    if (!SlotBoard::LiesOn(*allBlocks[i]->object, *startingPositions[i])) return;
  }
  Log::Info("GAME FINISHED!!!!");
  finished = true;
  Puzzle::Finish();
  ReportCompleted();
}

void HexagonPuzzleController9_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  SolvePuzzle();
  // The minigame is fixed at the moment of the skip, as another may be current once the delay is
  // over.
  CallAfter("Close", kShowSolvedSeconds, [minigame = Puzzle::Current()] { Puzzle::Finish(minigame); });
}

// Sets only the picture right: currentPosition keeps its count, and no completion is reported from
// here.
void HexagonPuzzleController9_3::SolvePuzzle() {
  for (int i = 0; i < std::ssize(allBlocks); ++i) {
    allBlocks[i]->object->SetPosition(Slot(i));
    allBlocks[i]->object->SetLocalAngle(0);
  }
}

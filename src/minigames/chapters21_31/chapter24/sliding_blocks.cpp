/*
 * Moves blocks over a grid of cells that each know whether they are taken. While a block is held,
 * the grid calls its ChangePosition at most once per cooldown, and the block itself checks the
 * cells ahead, claims them and starts a glide. Blocks reach the grid through the static instance,
 * so it has to exist before one moves. When the FourPoint block covers WIN_SLOT, its _Finish waits
 * for it to settle, sends it to winPos and finishes the puzzle.
 */
#include "minigames/chapters21_31/chapter24/sliding_blocks.h"

#include "engine/assets/describe.h"
#include "engine/core/camera.h"
#include "engine/input/input.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kGlideSeconds = 0.15f;
constexpr double kBeforeExitSeconds = 0.5;
/// The big block counts as settled within this of its anchor cell.
constexpr float kSettled = 2;
}  // namespace

REGISTER_CLASS(PieceSlot, Component);
REGISTER_CLASS(Sliding_Piece, Component);
REGISTER_CLASS(Sliding_Blocks_MG, MiniGameInputController);

// Content has to mark the cells under the starting blocks as Occupied, because a block marks only
// the cells it moves to. The position is not described, as OnCreate fills it in.
void PieceSlot::Describe(ClassInfo<PieceSlot>& info) { info.Field("state", &PieceSlot::state); }

void Sliding_Piece::Describe(ClassInfo<Sliding_Piece>& info) {
  info.Field("type", &Sliding_Piece::type)
      .Field("occupiedSlotsList", &Sliding_Piece::occupiedSlotsList)
      .Field("offset", &Sliding_Piece::offset);
}

void Sliding_Piece::OnStart() {
  offset *= Puzzle::Fit();
  // The first cell in the list is the block's anchor; its position plus the offset is where the
  // block rests.
  if (!occupiedSlotsList.empty()) destination = occupiedSlotsList.front()->object->Position();
}

void Sliding_Piece::OnDisable() {
  if (glides == 0) return;
  object->SetPosition(End());
  glides = 0;
  // The grid may already be gone when a block is disabled, as its OnDestroy clears the instance.
  if (Sliding_Blocks_MG::instance) Sliding_Blocks_MG::instance->UnblockAnimation("movePiece");
}

void Sliding_Piece::ChangePosition(Vec3 startPos, Vec3 endPos) {
  const Sliding_Blocks_MG& grid = *Sliding_Blocks_MG::instance;
  const Vec3 d = endPos - startPos;
  const Vec3 n = glm::length(d) > 0.00001f ? d / glm::length(d) : Vec3(0);
  // The larger part of the way wins, and a tie goes to the vertical. Rows count downwards, so
  // upwards is -1: a way of (6, 3) steps one column right, (2, 7) one row up.
  const glm::ivec2 step =
      std::abs(n.x) > std::abs(n.y) ? glm::ivec2(n.x > 0 ? 1 : -1, 0) : glm::ivec2(0, n.y > 0 ? -1 : (n.y < 0 ? 1 : 0));
  std::vector<Ref<PieceSlot>> targets;
  // All cells are checked before any is changed, so a blocked move leaves block and grid as they
  // were. The block's own cells count as free: one on columns 1 and 2 moving right needs 2 and 3,
  // and 2 is still marked as taken by itself.
  for (const Ref<PieceSlot>& cell : occupiedSlotsList) {
    const Ref<PieceSlot> target =
        grid.SlotAt(step.x + static_cast<int>(cell->position.x), step.y + static_cast<int>(cell->position.y));
    if (!target) return;
    if (target->state == SlotState::Occupied && std::ranges::find(occupiedSlotsList, target) == occupiedSlotsList.end())
      return;
    targets.push_back(target);
  }
  // Old cells are freed before new ones are taken; the other way round would free the cells that
  // the block keeps.
  for (const Ref<PieceSlot>& cell : occupiedSlotsList) cell->state = SlotState::Avaliable;
  occupiedSlotsList = targets;
  for (const Ref<PieceSlot>& cell : occupiedSlotsList) cell->state = SlotState::Occupied;
  Puzzle::React("slidePiece");
  destination = occupiedSlotsList.front()->object->Position();
  Run(movePiece());
  // Compares cell by cell in order, so WIN_SLOT must list its cells in the same order as the block
  // does, anchor first.
  if (type == PieceType::FourPoint && std::ranges::equal(occupiedSlotsList, grid.WIN_SLOT)) Run(_Finish());
}

// Moves only the block; the cells it occupies and their states stay as they are.
void Sliding_Piece::SetDestination(Vec3 value) {
  destination = value;
  Run(movePiece());
}

// Measured to the anchor cell without the offset, so a resting block counts as settled only if its
// scaled offset is shorter than 2.
bool Sliding_Piece::HasFinishedDestination() const { return Distance(object->Position(), destination) < kSettled; }

Routine Sliding_Piece::movePiece() {
  const Ref<Sliding_Blocks_MG> grid = Sliding_Blocks_MG::instance;
  grid->BlockAnimation("movePiece");
  ++glides;
  co_await Moves::To(object, End(), kGlideSeconds);
  // The first glide to end lets the grid close, as two that overlap both set the block each frame.
  if (glides > 0) {
    // Set to 0 instead of counted down, so that a second glide still running finds 0 and does not
    // lift the block again.
    glides = 0;
    grid->UnblockAnimation("movePiece");
  }
}

Routine Sliding_Piece::_Finish() {
  const Ref<Sliding_Blocks_MG> grid = Sliding_Blocks_MG::instance;
  // Busy from here until the puzzle is finished, so that a close in the pause loses no finish.
  grid->BlockAnimation("Finish");
  co_await Until([this] { return HasFinishedDestination(); });
  co_await Seconds(kBeforeExitSeconds);
  Puzzle::React("slidePiece");
  destination = grid->winPos->Position();
  // Not waited for: the puzzle is finished while the block is still gliding out.
  Run(movePiece());
  grid->UnblockAnimation("Finish");
  grid->Finish();
}

void Sliding_Blocks_MG::Describe(ClassInfo<Sliding_Blocks_MG>& info) {
  info.Field("pieceSlideThreshold", &Sliding_Blocks_MG::pieceSlideThreshold)
      .Field("cooldown", &Sliding_Blocks_MG::cooldown)
      .Field("FIXED_SLOTS", &Sliding_Blocks_MG::FIXED_SLOTS)
      .Field("SLOT_SIZES", &Sliding_Blocks_MG::SLOT_SIZES)
      .Field("WIN_SLOT", &Sliding_Blocks_MG::WIN_SLOT)
      .Field("winPos", &Sliding_Blocks_MG::winPos);
}

void Sliding_Blocks_MG::OnCreate() {
  // The first grid created keeps the instance, and OnDestroy clears it only for that one.
  if (!instance) instance = Ref<Sliding_Blocks_MG>(this);
  // SLOT_SIZES holds the last column and row, not their numbers: an x of 3 means 4 columns, so the
  // fifth slot of the list lands on column 0 of row 1.
  const int columns = static_cast<int>(SLOT_SIZES.x) + 1, rows = static_cast<int>(SLOT_SIZES.y) + 1;
  slots.assign(columns, std::vector<Ref<PieceSlot>>(rows));
  int a = 0, j = 0;
  for (const Ref<PieceSlot>& slot : FIXED_SLOTS) {
    if (a < columns && j < rows) slots[a][j] = slot;
    slot->position = {a, j};
    if (a == static_cast<int>(SLOT_SIZES.x)) {
      a = 0;
      ++j;
    } else {
      ++a;
    }
  }
}

void Sliding_Blocks_MG::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Sliding_Blocks_MG::Validate() {
  if (SLOT_SIZES.x < 0 || SLOT_SIZES.y < 0) throw ContentError("the grid has a cell at least");
  if (std::ssize(FIXED_SLOTS) != (static_cast<int>(SLOT_SIZES.x) + 1) * (static_cast<int>(SLOT_SIZES.y) + 1))
    throw ContentError("the grid lists every cell, row after row");
  if (WIN_SLOT.empty() || !winPos) throw ContentError("the grid needs its exit cells and its exit");
}

Ref<PieceSlot> Sliding_Blocks_MG::SlotAt(int x, int y) const {
  // The column is checked before slots[x] is read. ChangePosition takes the null result as a wall.
  if (x < 0 || y < 0 || x >= std::ssize(slots) || y >= std::ssize(slots[x])) return nullptr;
  return slots[x][y];
}

void Sliding_Blocks_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !hit) return;
  tempPiece = hit.Get<Sliding_Piece>();
  if (tempPiece) BlockAnimation("press");
}

void Sliding_Blocks_MG::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || Clock::Now() < _cooldown || !tempPiece) return;
  Vec3 screen = Input::Pointer();
  screen.z = 0;
  const Vec3 pointer = Camera::Main()->ScreenToWorld(screen);
  const Vec3 block = tempPiece->object->Position();
  // The block stays put until the finger is far enough from its middle, which keeps it from
  // jumping to and fro beneath the finger.
  if (Distance(block, pointer) < pieceSlideThreshold) return;
  tempPiece->ChangePosition(block, pointer);
  // The wait starts after a blocked try as well. A finger kept far away moves the block on by one
  // cell every 0.3 seconds at the default.
  _cooldown = Clock::Now() + cooldown;
}

void Sliding_Blocks_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Finished is not asked here, so a block still held when the puzzle ends is let go and the press
  // block lifted.
  if (!tempPiece) return;
  UnblockAnimation("press");
  tempPiece = nullptr;
}

void Sliding_Blocks_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish();
}

void Sliding_Blocks_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

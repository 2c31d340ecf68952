/*
 * Deals twelve blocks over four columns and three rows, and exchanges two blocks of one row when
 * they are tapped in turn. The controller keeps the selection and the slots, while a block runs
 * its own glide and, on landing, asks the controller for the win test. A slot's number is its row
 * plus three times its column. The slot numbers change as soon as a swap starts, but the win test
 * reads real positions, so a block counts by where it is. Winning and skipping both lead to the
 * melt.
 */
#include "minigames/chapters01_10/chapter05/frozen_fish.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kFishCount = 4, kRowCount = 3;
constexpr float kGlideSeconds = 0.4f, kRestSeconds = 0.1f;
constexpr float kMeltSeconds = 0.4f, kFinishDelay = 0.2f;
constexpr float kColumnTolerance = 0.1f;
constexpr int kRestingOrder = 1, kGlidingOrder = 2;

/// For each row, the column of each fish's block.
using Columns = std::array<std::vector<int>, kRowCount>;

/// A deal with none takes more than one swap.
bool HasAWholeFish(const Columns& columns) {
  for (int fish = 0; fish < kFishCount; ++fish) {
    // Names the three rows one by one, so a change of kRowCount must be carried over here.
    if (columns[0][fish] == columns[1][fish] && columns[1][fish] == columns[2][fish]) return true;
  }
  return false;
}
}  // namespace

REGISTER_CLASS(FishPuzzlePart5_3, Component);
REGISTER_CLASS(FishPuzzleController5_3, MiniGameInputController);

void FishPuzzlePart5_3::Describe(ClassInfo<FishPuzzlePart5_3>& info) {
  info.Field("currentPosition", &FishPuzzlePart5_3::currentPosition)
      .Field("verticalRow", &FishPuzzlePart5_3::verticalRow)
      .Field("fishId", &FishPuzzlePart5_3::fishId);
}

void FishPuzzlePart5_3::Validate() {
  selectObject = object->Find("selected");
  if (!selectObject) throw ContentError("it needs a child named \"selected\"");
}

Routine FishPuzzlePart5_3::MoveToPos(Vec3 target) {
  const Ref<FishPuzzleController5_3> puzzle = FishPuzzleController5_3::instance;
  puzzle->BlockAnimation(object->name);
  Log::Info("MoveToPos: ({:.1f}, {:.1f}, {:.1f})", target.x, target.y, target.z);
  Puzzle::SetOrder(object, kGlidingOrder);
  // Without its collider the block cannot be tapped in flight, so no second swap can send it
  // elsewhere before it lands.
  Get<Collider>()->SetEnabled(false);
  co_await Moves::CappedGlide(object, target, kGlideSeconds);
  Get<Collider>()->SetEnabled(true);
  Puzzle::SetOrder(object, kRestingOrder);
  // Of two swapped blocks, the first to land may find the other still on its way; the second one's
  // check then settles it.
  puzzle->CheckGameOver();
  co_await Seconds(kRestSeconds);
  puzzle->UnblockAnimation(object->name);
}

void FishPuzzleController5_3::Describe(ClassInfo<FishPuzzleController5_3>& info) {
  using Self = FishPuzzleController5_3;
  info.Field("parts", &Self::parts)
      .Field("positions", &Self::positions)
      .Field("finishedParts", &Self::finishedParts)
      .Field("fishes", &Self::fishes);
}

void FishPuzzleController5_3::Validate() {
  if (parts.size() != kFishCount * kRowCount || positions.size() != parts.size()) {
    throw ContentError("it takes twelve parts and twelve positions");
  }
  for (int i = 0; i < std::ssize(parts); ++i) {
    // Part 7 must be of row 1, as 7 % 3 is 1. The deal and the skip compute their indices from
    // this order.
    if (parts[i]->verticalRow != i % kRowCount) throw ContentError("the parts must be listed column by column");
  }
}

void FishPuzzleController5_3::OnStart() {
  ReportStarted("fishes_5_3");
  Columns columns;
  do {
    for (std::vector<int>& row : columns) row = Deal(kFishCount, Rng());
  } while (HasAWholeFish(columns));
  for (int row = 0; row < kRowCount; ++row) {
    // If columns[1][2] is 3, part 1 + 3 * 2 = 7 goes to slot 1 + 3 * 3 = 10: another column, but
    // the same row.
    for (int k = 0; k < kFishCount; ++k) Put(parts[row + kRowCount * k], row + kRowCount * columns[row][k]);
  }
}

void FishPuzzleController5_3::Put(Ref<FishPuzzlePart5_3> part, int slot) {
  part->currentPosition = slot;
  part->object->SetPosition(positions[slot]->Position());
}

void FishPuzzleController5_3::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (hitObject.Get<FishPuzzlePart5_3>()) BlockAnimation("click");
}

void FishPuzzleController5_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // Comes before the early returns, because the press blocked "click" wherever the finger is
  // lifted later.
  UnblockAnimation("click");
  const auto part = releasedObject.Get<FishPuzzlePart5_3>();
  if (!part || !isClick || !canMove) return;
  // Empties the selection up front, so a swap leaves nothing selected. A tap in another row falls
  // through and selects the new block instead.
  const Ref<FishPuzzlePart5_3> first = std::exchange(selectedPart, nullptr);
  if (first) first->Deselect();
  if (first && first->verticalRow == part->verticalRow) {
    ReplaceTilesPositions(first, part);
    Puzzle::Simulate(fmt::format("FishSwitch{}", first->verticalRow));
    return;
  }
  selectedPart = part;
  part->Select();
}

void FishPuzzleController5_3::ReplaceTilesPositions(Ref<FishPuzzlePart5_3> first, Ref<FishPuzzlePart5_3> second) {
  // The slots are exchanged before the targets are looked up: blocks from slots 1 and 10 glide to
  // 10 and 1.
  std::swap(first->currentPosition, second->currentPosition);
  for (const auto part : {first, second}) part->MoveToPosition(positions[part->currentPosition]->Position());
}

// Compares the outermost x of the fish's blocks, so it may stand in whichever column it likes.
// Blocks at 2.0, 2.05 and 1.98 spread over 0.07 and pass.
bool FishPuzzleController5_3::IsWhole(int fish) const {
  float left = INFINITY, right = -INFINITY;
  for (const auto part : parts) {
    if (part->fishId != fish) continue;
    Log::Info("{}", part->object->name);
    left = std::min(left, part->object->Position().x);
    right = std::max(right, part->object->Position().x);
  }
  return right - left <= kColumnTolerance;
}

void FishPuzzleController5_3::CheckGameOver() {
  // Both blocks of the solving swap ask.
  if (!canMove) return;
  for (int fish = 0; fish < kFishCount; ++fish) {
    if (!IsWhole(fish)) return;
  }
  Melt();
  ReportCompleted();
}

void FishPuzzleController5_3::Melt() {
  // Must be cleared before the animation starts: it stops further taps and turns away the check of
  // a block that lands later.
  canMove = false;
  Run(BusyWith("melt", FinishAnimation()));
}

Routine FishPuzzleController5_3::FinishAnimation() {
  Puzzle::Simulate("MeltFishes");
  // The whole fish get their colour first, so that the fading blocks uncover them. A quarter of
  // the way through, the blocks' alpha is 0.75.
  for (const auto fish : fishes) fish->color = Color();
  co_await Timed(Timing::Under(kMeltSeconds), [&](float t) {
    for (const auto block : finishedParts) block->color = Color().WithAlpha(1 - t);
  });
  co_await Seconds(kFinishDelay);
  Puzzle::Finish();
}

void FishPuzzleController5_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  if (selectedPart) selectedPart->Deselect();
  for (int slot = 0; slot < std::ssize(parts); ++slot) {
    // A block in flight would go on to the place that it was bound for.
    parts[slot]->StopAllRoutines();
    // Part and slot share a number, which brings the three blocks of a column back together.
    Put(parts[slot], slot);
  }
  Melt();
}

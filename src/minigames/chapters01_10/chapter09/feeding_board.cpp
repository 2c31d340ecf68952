/*
 * Deals tiles onto slots and lets the player swap them until each linked pair of slots holds two
 * tiles with the same pairId. Pressed takes a tile, Released sends it to Tap or Drop, and a swap
 * there exchanges currentPos first and then starts the glides. Each glide ends by asking the
 * controller whether the game is won. That test reads currentPos and not the places on screen, so
 * a swap must change both.
 */
#include "minigames/chapters01_10/chapter09/feeding_board.h"

#include "engine/assets/describe.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_board.h"

namespace {
constexpr float kGlideSeconds = 0.4f, kPauseSeconds = 0.35f;
}  // namespace

REGISTER_CLASS(ConnectPart9_4, Component);
REGISTER_CLASS(ConnectFoodController9_4, MiniGameInputController);

void ConnectPart9_4::Describe(ClassInfo<ConnectPart9_4>& info) {
  info.Field("pairId", &ConnectPart9_4::pairId);
  info.Operation("MoveToPosition", &ConnectPart9_4::MoveToPosition);
}

void ConnectPart9_4::MoveToPosition(Vec3 target) {
  Run(ConnectFoodController9_4::instance->BusyWith(object->name, MoveToPos(target)));
}

Routine ConnectPart9_4::MoveToPos(Vec3 target) {
  ZoomZoneController::instance->DisableCloseZoomZoneForDuration(kGlideSeconds);
  co_await SlotBoard::Glide(object, target, kGlideSeconds);
  Get<Collider>()->SetEnabled(true);
  // After a swap both glides come here. The first to end already finds both currentPos values
  // exchanged and may win the game; finished then turns the second away.
  ConnectFoodController9_4::instance->CheckGameFinished();
}

void ConnectFoodController9_4::Pairs::Describe(ClassInfo<Pairs>& info) {
  info.Field("first", &Pairs::first).Field("second", &Pairs::second);
}

void ConnectFoodController9_4::Describe(ClassInfo<ConnectFoodController9_4>& info) {
  using Self = ConnectFoodController9_4;
  info.Field("normalParts", &Self::normalParts)
      .Field("skipParts", &Self::skipParts)
      .Field("allBlocks", &Self::allBlocks)
      .Field("startingPositions", &Self::startingPositions)
      .Field("pairs", &Self::pairs);
  info.Operation("PartsDroppedInvoke", &Self::PartsDroppedInvoke);
}

void ConnectFoodController9_4::Validate() {
  // OnStart indexes the slots with a deal made for the number of tiles.
  if (allBlocks.size() != startingPositions.size()) throw ContentError("it takes one slot for each tile");
}

void ConnectFoodController9_4::OnStart() {
  ReportStarted("animals_9_4");
  const std::vector<int> deal = Deal(static_cast<int>(allBlocks.size()), Rng());
  for (size_t i = 0; i < allBlocks.size(); ++i) {
    allBlocks[i]->currentPos = deal[i];
    allBlocks[i]->object->SetPosition(startingPositions[deal[i]]->Position());
  }
}

void ConnectFoodController9_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!IsPlaying() || !canMoveAgain || !tempBlock.Take(hitObject)) return;
  BlockAnimation(SlotBoard::kPressPart);
  canMoveAgain = false;
  drag.Begin(tempBlock->object, position);
  SlotBoard::Lift(*tempBlock->object);
}

void ConnectFoodController9_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (IsPlaying() && tempBlock) drag.Follow(position);
}

void ConnectFoodController9_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // Comes before the return, so that the animation is unblocked even if the game ended while the
  // tile was held.
  UnblockAnimation(SlotBoard::kPressPart);
  if (!IsPlaying()) return;
  if (const Ref<ConnectPart9_4> block = tempBlock.LetGo()) isClick ? Tap(block) : Drop(block);
  CallAfter("EnableMove", kPauseSeconds, &ConnectFoodController9_4::EnableMove);
}

void ConnectFoodController9_4::Tap(Ref<ConnectPart9_4> block) {
  // With nothing selected a tap selects, on the selected tile it deselects, and on another it
  // swaps. The values are part of the event names below: a swap simulates miniGameClick3.
  enum Meaning { kSelect = 1, kDeselect, kSwap };
  const Meaning meaning = !selectedBlock ? kSelect : selectedBlock == block ? kDeselect : kSwap;
  Log::Info("isClick true");
  Log::Info("isClick true {}", +meaning);
  if (meaning == kSwap) {
    std::swap(block->currentPos, selectedBlock->currentPos);
    // The selected tile's place is read before that tile sets off. It then goes to the origin of
    // the drag and not to where the tapped tile is now, as the finger may have nudged that one.
    block->MoveToPosition(selectedBlock->object->Position());
    selectedBlock->MoveToPosition(drag.Origin());
  } else {
    block->object->SetPosition(drag.Origin());
  }
  Select(meaning == kSelect ? block : nullptr);
  Puzzle::Simulate(fmt::format("miniGameClick{}", +meaning));
}

void ConnectFoodController9_4::Drop(Ref<ConnectPart9_4> block) {
  // A drag gives up any selection, so the next tap starts afresh.
  Select(nullptr);
  const int slot = SlotBoard::SlotForDrop(startingPositions, block->object->Position());
  if (slot == SlotBoard::kNoSlot) return;
  // A tile from slot 1 dropped on the tile of slot 4 takes currentPos 4, while the other gets 1
  // and glides to where the drag began.
  if (const int other = SlotBoard::OtherPieceOn(*startingPositions[slot], allBlocks, block); other >= 0) {
    Log::Info("moving {}", other);
    std::swap(block->currentPos, allBlocks[other]->currentPos);
    allBlocks[other]->MoveToPosition(drag.Origin());
  }
  block->MoveToPosition(startingPositions[slot]->Position());
}

void ConnectFoodController9_4::Select(Ref<ConnectPart9_4> block) {
  if (selectedBlock) selectedBlock->Highlight(false);
  selectedBlock = block;
  if (selectedBlock) selectedBlock->Highlight(true);
}

void ConnectFoodController9_4::CheckGameFinished() {
  if (!IsPlaying()) return;
  // An empty list of pairs would count as solved at the first check in play.
  if (!std::ranges::all_of(pairs, [&](Pairs pair) { return isGoodConnection(pair.first, pair.second); })) return;
  ReportCompleted();
  Finish();
}

bool ConnectFoodController9_4::isGoodConnection(int first, int second) const {
  const auto on = [&](int slot) {
    return std::ranges::find_if(allBlocks, [&](Ref<ConnectPart9_4> block) { return block->currentPos == slot; });
  };
  // A slot that no tile claims gives end(), which has to be ruled out before the pairId values are
  // read.
  const auto one = on(first), other = on(second);
  return one != allBlocks.end() && other != allBlocks.end() && (*one)->pairId == (*other)->pairId;
}

void ConnectFoodController9_4::Finish() {
  finished = true;
  Puzzle::Finish();
}

void ConnectFoodController9_4::MiniGameSkipped(const std::string& miniGameId) {
  // A skip ends through the same Finish as a win, but reports no completion.
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalParts->SetActive(false);
  skipParts->SetActive(true);
  Finish();
}

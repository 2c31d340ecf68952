/*
 * Runs a row of tiles in which currentPosition, an index into positions, is the record of where a
 * tile belongs at the moment, while the object may still be gliding there. A press picks a tile
 * up, holding it trades it with those it passes, and the release is treated either as a tap or as
 * the end of a drag. Trades update the record first and then start a glide. Each glide reports
 * back through the controller's static instance, which compares the records with the final places.
 */
#include "minigames/chapters11_20/chapter11/lion_tiles.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/pass_over.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_board.h"

namespace {
constexpr int kRaisedOrder = 3;
constexpr float kGlideSeconds = 0.4f, kAfterGlideSeconds = 0.1f;
constexpr float kPassing = 0.3f;
}  // namespace

REGISTER_CLASS(TileBlock11_5, Component);
REGISTER_CLASS(TilesMiniGameController11_5, MiniGameInputController);

void TileBlock11_5::Describe(ClassInfo<TileBlock11_5>& info) {
  info.Field("finalPosition", &TileBlock11_5::finalPosition);
}

void TileBlock11_5::Select() { object->Child(0)->SetActive(true); }

void TileBlock11_5::Deselect() { object->Child(0)->SetActive(false); }

void TileBlock11_5::MoveToPosition(Vec3 position) { Run(MoveToPos(position)); }

Routine TileBlock11_5::MoveToPos(Vec3 pos) {
  // The name is the key of the block, so the same string has to reach both BlockAnimation and
  // UnblockAnimation.
  const std::string part = object->name;
  TilesMiniGameController11_5::instance->BlockAnimation(part);
  co_await SlotBoard::Glide(object, pos, kGlideSeconds);
  Get<Collider>()->SetEnabled(true);
  TilesMiniGameController11_5::instance->CheckGameFinished();
  co_await Seconds(kAfterGlideSeconds);
  TilesMiniGameController11_5::instance->UnblockAnimation(part);
}

void TilesMiniGameController11_5::Describe(ClassInfo<TilesMiniGameController11_5>& info) {
  info.Field("tiles", &TilesMiniGameController11_5::tiles)
      .Field("positions", &TilesMiniGameController11_5::positions)
      .Field("moveInUpdate", &TilesMiniGameController11_5::moveInUpdate);
}

void TilesMiniGameController11_5::Validate() {
  if (tiles.size() != positions.size()) throw ContentError("it takes one place for each tile");
  // Final places must form a permutation of the row. With final places 0, 1, 1, 3 the third tile
  // is refused, because place 1 is already taken.
  std::vector<bool> taken(positions.size());
  for (const Ref<TileBlock11_5> tile : tiles) {
    const int place = tile->finalPosition;
    if (place < 0 || place >= std::ssize(positions) || taken[place])
      throw ContentError("each tile is right on a place of its own");
    taken[place] = true;
  }
}

void TilesMiniGameController11_5::OnStart() {
  ReportStarted("lion_11_5");
  // Entry i is the place of tile i: a deal of 2, 0, 1 puts tile 0 on place 2. The object and its
  // record are set together, with no glide and so no check for the win.
  const std::vector<int> deal = Deal(static_cast<int>(positions.size()), Rng());
  for (size_t i = 0; i < tiles.size(); ++i) {
    tiles[i]->object->SetPosition(positions[deal[i]]->Position());
    tiles[i]->currentPosition = deal[i];
  }
}

void TilesMiniGameController11_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!movingTile.Take(hit)) return;
  BlockAnimation(SlotBoard::kPressPart);
  drag.Begin(movingTile->object, position);
  Puzzle::SetOrder(movingTile->object, kRaisedOrder);
}

void TilesMiniGameController11_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!movingTile) return;
  drag.Follow(position);
  if (!moveInUpdate) return;
  // Only the distance across counts here, so a tile dragged above or below the row still trades.
  // For a place at x 2.0, a tile at 1.75 is near enough and one at 1.6 is not.
  const float x = movingTile->object->Position().x;
  PassOver::Search(
      positions, tiles, *movingTile,
      [&](const SceneObject& place) { return std::abs(place.Position().x - x) < kPassing; },
      [this](Ref<TileBlock11_5> other, int place) {
        // A trade by dragging drops any earlier selection, so a later tap does not pair with it.
        ClearSelection();
        Puzzle::Simulate("miniSound1");
        MoveTileToNewPosition(other, place);
      });
}

void TilesMiniGameController11_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  UnblockAnimation(SlotBoard::kPressPart);
  if (isClick) return Click(hit);
  Drag();
}

void TilesMiniGameController11_5::Click(RayHit hit) {
  tempTile = hit.Get<TileBlock11_5>();
  // A tap that ends on no tile keeps the selection.
  if (!tempTile) return;
  Puzzle::Simulate("miniSound2");
  // The second tap trades the two tiles. Tapping the selected tile again trades it with itself,
  // which sends it to its own place and only clears the selection.
  if (selectedTile) {
    ReplaceTilesPositions(selectedTile, tempTile);
    if (movingTile) Puzzle::SetOrder(movingTile->object, SlotBoard::kLyingOrder);
    ClearSelection();
    return;
  }
  selectedTile = tempTile;
  selectedTile->Select();
  // The finger may have shifted the tile a little during the tap, so it glides back to its place.
  if (movingTile) MoveTileToNewPosition(movingTile, movingTile->currentPosition);
}

void TilesMiniGameController11_5::Drag() {
  Puzzle::Simulate("miniSound2");
  ClearSelection();
  if (!movingTile) return;
  // Without trades on the way, the one trade is sought at the drop, and by full distance: a tile
  // 0.2 across and 0.4 up from a place is about 0.45 away and does not match.
  if (!moveInUpdate) {
    const Vec3 at = movingTile->object->Position();
    PassOver::Search(
        positions, tiles, *movingTile,
        [&](const SceneObject& place) { return Distance(place.Position(), at) < kPassing; },
        [this](Ref<TileBlock11_5> other, int place) { MoveTileToNewPosition(other, place); });
  }
  // Whatever was traded, the held tile itself glides to its recorded place only here, on release.
  MoveTileToNewPosition(movingTile, movingTile->currentPosition);
}

void TilesMiniGameController11_5::ClearSelection() {
  if (!selectedTile) return;
  selectedTile->Deselect();
  selectedTile = nullptr;
}

void TilesMiniGameController11_5::MoveTileToNewPosition(Ref<TileBlock11_5> tile, int movingTileCurrentPosition) {
  tile->currentPosition = movingTileCurrentPosition;
  tile->MoveToPosition(positions[movingTileCurrentPosition]->Position());
}

void TilesMiniGameController11_5::ReplaceTilesPositions(Ref<TileBlock11_5> firstTile, Ref<TileBlock11_5> secondTile) {
  // Both places are looked up before the records are swapped. For tiles on places 1 and 4, the
  // first then holds 4 and glides there, and the second holds 1.
  const Vec3 firstPlace = positions[firstTile->currentPosition]->Position();
  const Vec3 secondPlace = positions[secondTile->currentPosition]->Position();
  std::swap(firstTile->currentPosition, secondTile->currentPosition);
  firstTile->MoveToPosition(secondPlace);
  secondTile->MoveToPosition(firstPlace);
}

void TilesMiniGameController11_5::CheckGameFinished() {
  if (finished) return;
  // Judges the records and not the objects, so it can succeed while another tile is still gliding.
  if (std::ranges::any_of(tiles, [](Ref<TileBlock11_5> tile) { return tile->currentPosition != tile->finalPosition; }))
    return;
  finished = true;
  Puzzle::Finish();
  Log::Info("GAME FINISHED");
  ReportCompleted();
}

void TilesMiniGameController11_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}

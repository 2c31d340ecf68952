/*
 * Lets two taps swap tiles, and tests the whole mosaic after each attempt. Pressed notes the tile
 * under the finger; Released selects it, lets it go or swaps it with the one selected before.
 * Because a segment is itself a tile, the same path serves both levels: Check turns a finished
 * segment into one tappable piece, which can then be swapped among the segment places. A tile is
 * right when its ID equals that of the slot it hangs under.
 */
#include "minigames/chapters21_31/chapter21/mosaic.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_swap.h"

namespace {
// Gives -1 for a tile with no parent or whose parent is no slot, so such a tile never matches an
// ID of 0 or more.
int SlotNumber(const Tile_21_3& tile) {
  const auto slot = tile.object->Parent() ? tile.object->Parent()->Get<TileSlot_21_3>() : nullptr;
  return slot ? slot->ID : -1;
}
}  // namespace

REGISTER_CLASS(Tile_21_3, Component);
REGISTER_CLASS(Segment_21_3, Tile_21_3);
REGISTER_CLASS(TileSlot_21_3, Component);
REGISTER_CLASS(MosaicController_21_3, MiniGameInputController);

void Tile_21_3::Describe(ClassInfo<Tile_21_3>& info) {
  info.Field("ID", &Tile_21_3::ID);
  info.Operation("ResetParent", &Tile_21_3::ResetParent);
}

void Segment_21_3::Describe(ClassInfo<Segment_21_3>&) {}

void Segment_21_3::OnStart() {
  myTiles.clear();
  for (const auto& tile : object->GetAllBelow<Tile_21_3>()) {
    // The segment is a tile too and may turn up in its own search; it must not be tested or
    // switched off along with its tiles.
    if (tile.Pointer() != this) myTiles.push_back(tile);
  }
}

bool Segment_21_3::Check() {
  for (const auto& tile : myTiles) {
    if (tile->ID != SlotNumber(*tile)) return false;
  }
  SetupSegment();
  return true;
}

// Moves the taps from the tiles to the segment: their colliders go off and its own comes on.
// Repeating it changes nothing, which matters as Check calls it each time the segment is found
// right.
void Segment_21_3::SetupSegment() {
  for (const auto& tile : myTiles) {
    if (const auto box = tile->Get<BoxCollider>()) box->SetEnabled(false);
  }
  if (const auto box = Get<BoxCollider>()) box->SetEnabled(true);
}

bool Segment_21_3::Holds(const Tile_21_3& tile) const {
  return std::ranges::any_of(myTiles, [&](const Ref<Tile_21_3>& mine) { return mine.Pointer() == &tile; });
}

void TileSlot_21_3::Describe(ClassInfo<TileSlot_21_3>& info) { info.Field("ID", &TileSlot_21_3::ID); }

void TileSlot_21_3::OnStart() { object->name = fmt::format("Slot {}", ID); }

void MosaicController_21_3::Describe(ClassInfo<MosaicController_21_3>& info) {
  info.Field("segmentSlots", &MosaicController_21_3::segmentSlots)
      .Field("segments", &MosaicController_21_3::segments)
      .Field("normalObj", &MosaicController_21_3::normalObj)
      .Field("skipObj", &MosaicController_21_3::skipObj)
      .Field("canClick", &MosaicController_21_3::canClick);
}

void MosaicController_21_3::Validate() {
  if (segments.empty() || segmentSlots.size() != segments.size())
    throw ContentError("the mosaic needs a place for each of its segments");
  for (const auto& slot : segmentSlots) {
    // GameCompleted reads the first child of each place without checking it.
    if (slot->object->ChildCount() == 0 || !slot->object->Child(0)->Get<Segment_21_3>())
      throw ContentError("each segment's place holds a segment as its first child");
  }
}

void MosaicController_21_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (canClick) currentTile = hit.Get<Tile_21_3>();
}

void MosaicController_21_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // A press that hit no tile leaves an earlier selection standing.
  if (!canClick || !currentTile) return;
  if (!selectedTile) return SelectTile();
  if (currentTile == selectedTile) return DeselectTile();
  SwapTiles();
  if (GameCompleted()) Finish();
}

void MosaicController_21_3::SelectTile() {
  currentTile->Select();
  Puzzle::React("pieceClick");
  selectedTile = currentTile;
}

void MosaicController_21_3::DeselectTile() {
  currentTile->Deselect();
  Puzzle::React("pieceClick");
  selectedTile = nullptr;
  currentTile = nullptr;
}

void MosaicController_21_3::SwapTiles() {
  // Refused for tiles of different boards; the first one stays selected and can still be paired
  // with another.
  if (!SlotSwap::OnSameBoard(*selectedTile->object, *currentTile->object)) return;
  Puzzle::React("pieceClick");
  SlotSwap::Swap(selectedTile->object, currentTile->object);
  selectedTile = nullptr;
  currentTile = nullptr;
}

// More than a question: it also fuses the segments that have come right. The loop therefore goes
// on after a wrong one, so that every segment is checked, and only then are the segments' own
// places compared.
bool MosaicController_21_3::GameCompleted() {
  bool whole = true;
  for (const auto& segment : segments) {
    if (!segment->Check()) {
      whole = false;
      continue;
    }
    // A tile still chosen in a segment that has just become one piece could no longer be let go.
    if (selectedTile && segment->Holds(*selectedTile)) {
      selectedTile->Deselect();
      selectedTile = nullptr;
    }
  }
  if (!whole) return false;
  for (const auto& slot : segmentSlots) {
    if (slot->ID != slot->object->Child(0)->Get<Tile_21_3>()->ID) return false;
  }
  return true;
}

void MosaicController_21_3::Finish() {
  // Makes Pressed and Released ignore further taps.
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

void MosaicController_21_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  if (normalObj) normalObj->SetActive(false);
  if (skipObj) skipObj->SetActive(true);
}

/*
 * Runs a board of numbered tiles that are swapped in pairs until each slot on the list holds the
 * tile of its own number. The first tap remembers a tile; the next one either drops it, if it is
 * the same tile, or swaps the two. After a swap the two slots refresh their flags, and the gears
 * then read those flags to decide whether they turn. Tiles are found through the scene tree, a
 * tile being the first child of its slot, so the swap has to come before any check.
 */
#include "minigames/chapters21_31/chapter26/hexagons.h"

#include "engine/assets/describe.h"
#include "engine/core/clock.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_swap.h"

REGISTER_CLASS(Hexagon_26_2, Component);
REGISTER_CLASS(HexagonSlot_26_2, Component);
REGISTER_CLASS(GearWheel_26_2, Component);
REGISTER_CLASS(HexController_26_2, MiniGameInputController);

void Hexagon_26_2::Describe(ClassInfo<Hexagon_26_2>& info) {
  info.Field("ID", &Hexagon_26_2::ID).Field("startParent", &Hexagon_26_2::startParent);
}

void Hexagon_26_2::Validate() {
  if (!Get<Collider>()) throw ContentError("a tile needs a collider");
  if (!object->Parent() || !object->Parent()->Get<HexagonSlot_26_2>()) throw ContentError("a tile lies in a slot");
}

void HexagonSlot_26_2::Describe(ClassInfo<HexagonSlot_26_2>& info) {
  info.Field("ID", &HexagonSlot_26_2::ID).Field("correct", &HexagonSlot_26_2::correct);
}

// The flag is refreshed only after a swap, so a wrong starting value would leave a gear misjudging
// this slot until a swap touched it.
void HexagonSlot_26_2::Validate() {
  if (object->ChildCount() == 0 || !object->Child(0)->Get<Hexagon_26_2>()) throw ContentError("a slot holds a tile");
  if (correct != (Holds() == ID)) throw ContentError("a slot's start flag must say whether it holds its own tile");
}

int HexagonSlot_26_2::Holds() const { return object->Child(0)->Get<Hexagon_26_2>()->ID; }

void GearWheel_26_2::Describe(ClassInfo<GearWheel_26_2>& info) {
  info.Field("mySlots", &GearWheel_26_2::mySlots)
      .Field("ready", &GearWheel_26_2::ready)
      .Field("speed", &GearWheel_26_2::speed);
}

void GearWheel_26_2::OnFrame() {
  // Scaled by the frame time, so the pace does not depend on the frame rate: at speed 60, a frame
  // of 0.05 seconds turns it by 3.
  if (ready) object->Turn(speed * static_cast<float>(Clock::Delta()));
}

// A gear that watches no slots counts as ready, since all_of is true for an empty list.
bool GearWheel_26_2::ColorsReady() const {
  return std::ranges::all_of(mySlots, [](Ref<HexagonSlot_26_2> slot) { return slot->correct; });
}

void HexController_26_2::Describe(ClassInfo<HexController_26_2>& info) {
  info.Field("slots", &HexController_26_2::slots)
      .Field("gears", &HexController_26_2::gears)
      .Field("canClick", &HexController_26_2::canClick)
      .Field("normalObj", &HexController_26_2::normalObj)
      .Field("skipObj", &HexController_26_2::skipObj);
}

void HexController_26_2::Validate() {
  if (slots.empty()) throw ContentError("the board needs its slots");
  if (!normalObj || !skipObj) throw ContentError("the board needs its played and its solved look");
}

void HexController_26_2::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canClick || !hit) return;
  currentPiece = hit.Get<Hexagon_26_2>();
  if (!currentPiece) return;
  Puzzle::React("hexClick");
  if (!selectedPiece) {
    SelectPiece();
  } else if (currentPiece == selectedPiece) {
    DeselectPiece();
  } else {
    SwapPieces();
    if (GameCompleted()) Finish();
  }
}

void HexController_26_2::SelectPiece() {
  currentPiece->Select();
  selectedPiece = currentPiece;
}

void HexController_26_2::DeselectPiece() {
  selectedPiece->Deselect();
  selectedPiece = nullptr;
  currentPiece = nullptr;
}

void HexController_26_2::SwapPieces() {
  // Both slots are looked up before the swap, while each tile is still under its old parent.
  // UpdateData then reads the new first child, and UpdateGears reads the flags that UpdateData has
  // just written, so these steps must keep their order.
  const auto slotA = selectedPiece->object->Parent()->Get<HexagonSlot_26_2>();
  const auto slotB = currentPiece->object->Parent()->Get<HexagonSlot_26_2>();
  SlotSwap::Swap(selectedPiece->object, currentPiece->object);
  slotA->UpdateData();
  slotB->UpdateData();
  UpdateGears();
  selectedPiece = nullptr;
  currentPiece = nullptr;
}

// Compares the tiles themselves and not the stored flags. It covers every slot on the board's
// list, including those that no gear watches.
bool HexController_26_2::GameCompleted() const {
  return std::ranges::all_of(slots, [](Ref<HexagonSlot_26_2> slot) { return slot->Holds() == slot->ID; });
}

void HexController_26_2::UpdateGears() {
  for (const auto gear : gears) gear->ready = gear->ColorsReady();
}

void HexController_26_2::Finish() {
  canClick = false;
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
}

// The tiles are not rearranged by a skip; the played board is hidden and the solved look takes its
// place.
void HexController_26_2::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  normalObj->SetActive(false);
  skipObj->SetActive(true);
}

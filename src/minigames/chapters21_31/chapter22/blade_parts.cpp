/*
 * Lets the player drag parts between slots and swaps two parts of the same kind. The controller
 * picks a part up in Pressed, moves it in Holding and hands it to FindClosestSlot in Released; the
 * part then looks for a slot in the controller's ALL_SLOTS and trades places through ChangeSlot.
 * Slot contents change at once while the parts glide after them, so the win check reads
 * SLOT_OBJECT and never positions. Parts reach the controller through its static instance, which
 * OnCreate sets.
 */
#include "minigames/chapters21_31/chapter22/blade_parts.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kGlideSeconds = 0.15f;
/// How near a slot a part must be let go to go into it.
constexpr float kReach = 1.0f;
}  // namespace

REGISTER_CLASS(Seciva_Slot, Component);
REGISTER_CLASS(SecivoPart, Component);
REGISTER_CLASS(Seciva_MG, MiniGameInputController);

void Seciva_Slot::Describe(ClassInfo<Seciva_Slot>& info) {
  info.Field("SLOT_OBJECT", &Seciva_Slot::SLOT_OBJECT).Field("type", &Seciva_Slot::type);
}

void SlotRow::Describe(ClassInfo<SlotRow>& info) { info.Field("slots", &SlotRow::slots); }

void SecivoPart::Describe(ClassInfo<SecivoPart>& info) { info.Field("PART_ID", &SecivoPart::PART_ID); }

void SecivoPart::OnDisable() {
  // A glide cut short by closing lands, so that the part lies in its slot when the rack opens again.
  if (!moving) return;
  // The stopped routine never gets to its own last lines, so its landing, its flag and its
  // unblocking are done here.
  glide.Stop();
  object->SetPosition(SLOT_POSITION);
  moving = false;
  Seciva_MG::instance->UnblockAnimation("returnToPos");
}

// Picks the nearest slot within reach, the earlier one in ALL_SLOTS on a tie: distances 0.8, 0.5,
// 0.5 give the second. If that slot refuses the part, no farther one is tried and the part goes
// back to lastPos.
void SecivoPart::FindClosestSlot(Vec3 lastPos) {
  Ref<Seciva_Slot> closest;
  float best = kReach;
  for (const Ref<Seciva_Slot> slot : Seciva_MG::instance->ALL_SLOTS) {
    const float distance = Distance(slot->object->Position(), object->Position());
    // best starts at kReach, so without the test of closest a first slot at exactly 1.0 would be
    // turned down.
    if (distance > kReach || (closest && distance >= best)) continue;
    closest = slot;
    best = distance;
  }
  if (closest && ChangeSlot(closest)) return;
  SetSlotPos(lastPos);
}

// Returns false with nothing changed when the kinds differ. A part dropped on its own slot passes,
// trades with itself and glides home. The slot's other part is used without a null check, which
// relies on Validate.
bool SecivoPart::ChangeSlot(Ref<Seciva_Slot> slot) {
  const std::vector<Ref<Seciva_Slot>>& slots = Seciva_MG::instance->ALL_SLOTS;
  const auto own = std::ranges::find_if(slots, [this](Ref<Seciva_Slot> each) { return each->SLOT_OBJECT == this; });
  if (own == slots.end() || slot->type != (*own)->type) return false;
  const Ref<SecivoPart> other = slot->SLOT_OBJECT;
  SetSlotPos(slot->object->Position());
  other->SetSlotPos((*own)->object->Position());
  (*own)->SLOT_OBJECT = other;
  slot->SLOT_OBJECT = this;
  return true;
}

// The target is stored as well as glided to, because OnDisable needs it to land a glide that is
// cut short.
void SecivoPart::SetSlotPos(Vec3 newPos) {
  SLOT_POSITION = newPos;
  glide.Stop();
  glide = Run(ReturnToPos());
}

Routine SecivoPart::ReturnToPos() {
  moving = true;
  Seciva_MG::instance->BlockAnimation("returnToPos");
  co_await Moves::To(object, SLOT_POSITION, kGlideSeconds);
  Seciva_MG::instance->UnblockAnimation("returnToPos");
  moving = false;
}

void Seciva_MG::Describe(ClassInfo<Seciva_MG>& info) {
  info.Field("ALL_SLOTS", &Seciva_MG::ALL_SLOTS)
      .Field("ROWS", &Seciva_MG::ROWS)
      .Operation("StartGame", &Seciva_MG::StartGame);
}

void Seciva_MG::Validate() {
  // Every slot holds one part, and no part lies in two slots.
  std::vector<Ref<SecivoPart>> parts;
  for (const Ref<Seciva_Slot> slot : ALL_SLOTS) {
    if (!slot->SLOT_OBJECT || std::ranges::count(parts, slot->SLOT_OBJECT) > 0) {
      throw ContentError("each slot of the rack holds a part of its own");
    }
    parts.push_back(slot->SLOT_OBJECT);
  }
}

void Seciva_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !started) return;
  tempSecivo = hit.Get<SecivoPart>();
  if (!tempSecivo || tempSecivo->isMoving()) return;
  BlockAnimation("press");
  // Parts that are gliding were refused above, so this is a resting place to which a failed drop
  // can return.
  OBJ_START_POS = tempSecivo->object->Position();
  drag.Begin(tempSecivo->object, position);
  // Marks a real grab for Holding and Released; tempSecivo alone does not, as it is also set for a
  // part refused because it glides.
  HELD_OBJ = tempSecivo->object;
  Puzzle::React("piecePress");
}

void Seciva_MG::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !HELD_OBJ || tempSecivo->isMoving()) return;
  drag.Follow(position);
}

void Seciva_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  UnblockAnimation("press");
  if (!HELD_OBJ || tempSecivo->isMoving()) return;
  tempSecivo->FindClosestSlot(OBJ_START_POS);
  HELD_OBJ = nullptr;
  Puzzle::React("pieceRelease");
  // The swap is already in the slots here, so the rack can finish while the last two parts are
  // still gliding.
  if (IsFinished()) Finish();
}

// Each row is compared with its own first part, so a sword may stand in any row: IDs 2, 2, 2, 2, 2
// pass and 2, 2, 1, 2, 2 do not. An empty row passes.
bool Seciva_MG::IsFinished() const {
  return std::ranges::all_of(ROWS, [](const SlotRow& row) {
    return row.slots.empty() || std::ranges::all_of(row.slots, [&](Ref<Seciva_Slot> slot) {
             return slot->SLOT_OBJECT->PART_ID == row.slots.front()->SLOT_OBJECT->PART_ID;
           });
  });
}

void Seciva_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void Seciva_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

/*
 * Steers a sword over a grid and compares the cells it was pushed into with a pattern. Pressed
 * sends an arrow's direction to MoveSword, which updates CURRENT_INDEX, and sends the play button
 * to PushSword, which records that cell after its animation. The flag move refuses presses while a
 * push runs, so the cell cannot change under it. OnCreate has to fill SLOTS from the flat list
 * before a cell is looked up.
 */
#include "minigames/chapters21_31/chapter22/sword_pads.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/tap_sequence.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kMoveSeconds = 0.1f, kLiftSeconds = 0.3f, kDriveSeconds = 0.95f;
/// The tilt of the sword driven in on the left of the grid.
constexpr float kLeftTilt = 12.765f;
}  // namespace

REGISTER_CLASS(Sarkofag_MG, MiniGameInputController);

void Sword_Pad::Describe(ClassInfo<Sword_Pad>& info) {
  info.Field("button", &Sword_Pad::button).Field("direction", &Sword_Pad::direction);
}

const Sword_Pad* Sword_Pad::GetPadFromCollider(const std::vector<Sword_Pad>& list, Ref<Collider> collider) {
  const auto pad = std::ranges::find(list, collider, &Sword_Pad::button);
  return pad == list.end() ? nullptr : &*pad;
}

void Sarkofag_MG::Describe(ClassInfo<Sarkofag_MG>& info) {
  info.Field("FIXED_SLOTS", &Sarkofag_MG::FIXED_SLOTS)
      .Field("SLOT_SIZES", &Sarkofag_MG::SLOT_SIZES)
      .Field("gamepad", &Sarkofag_MG::gamepad)
      .Field("playBtn", &Sarkofag_MG::playBtn)
      .Field("winPattern", &Sarkofag_MG::winPattern)
      .Field("sword", &Sarkofag_MG::sword)
      .Field("swordOffset", &Sarkofag_MG::swordOffset)
      .Field("swordSpineOffset", &Sarkofag_MG::swordSpineOffset);
}

void Sarkofag_MG::Validate() {
  // SLOT_SIZES holds the largest indices, so each side is one longer: sizes 2 and 1 make 3 columns
  // and 2 rows, which need 6 slots.
  const int columns = static_cast<int>(SLOT_SIZES.x) + 1, rows = static_cast<int>(SLOT_SIZES.y) + 1;
  if (columns < 1 || rows < 1 || std::ssize(FIXED_SLOTS) != columns * rows) {
    throw ContentError("the sarcophagus needs one slot for each cell of its grid");
  }
  if (swordOffset.size() != 2 || swordSpineOffset.size() != 2) throw ContentError("the sword takes two of each offset");
  if (sword->ChildCount() < 2) throw ContentError("the sword has a driven form and a resting one");
  // The sword never leaves the grid, so a pattern cell outside it could not be matched.
  for (const Vec2 cell : winPattern) {
    if (!Inside(cell)) throw ContentError("the sarcophagus's pattern lies on its grid");
  }
}

void Sarkofag_MG::OnCreate() {
  SLOTS.assign(static_cast<int>(SLOT_SIZES.x) + 1, std::vector<Ref<SceneObject>>(static_cast<int>(SLOT_SIZES.y) + 1));
  int x = 0, y = 0;
  for (const Ref<SceneObject> slot : FIXED_SLOTS) {
    // Stops at a surplus slot, for which the grid has no row left.
    if (x >= std::ssize(SLOTS) || y >= std::ssize(SLOTS[x])) break;
    SLOTS[x][y] = slot;
    // x runs fastest: with sizes 2 and 1, entry 2 goes to [2][0], entry 3 to [0][1] and entry 5 to
    // [2][1].
    if (x == static_cast<int>(SLOT_SIZES.x)) {
      x = 0;
      ++y;
    } else {
      ++x;
    }
  }
}

Ref<SceneObject> Sarkofag_MG::Slot(Vec2 cell) const {
  return SLOTS[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
}

bool Sarkofag_MG::Inside(Vec2 cell) const {
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  return x >= 0 && y >= 0 && x <= static_cast<int>(SLOT_SIZES.x) && y <= static_cast<int>(SLOT_SIZES.y);
}

void Sarkofag_MG::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !move || !sword->IsActive() || !hit) return;
  // Arrows are told by their object's name and then matched to a pad by collider; an arrow without
  // a pad does nothing.
  if (hit.Object()->name.find("Strelica") != std::string::npos) {
    if (const Sword_Pad* pad = Sword_Pad::GetPadFromCollider(gamepad, hit.collider)) MoveSword(pad->direction);
  } else if (hit.Object() == playBtn) {
    Run(PushSword());
  }
}

void Sarkofag_MG::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
}

void Sarkofag_MG::MoveSword(Vec2 direction) {
  // The bounds come first: a cell off the grid would be read before it is refused.
  const Vec2 next = CURRENT_INDEX + direction;
  if (Inside(next)) {
    // The slot object of the current cell is the active one, so the old one is switched off before
    // the index changes.
    Slot(CURRENT_INDEX)->SetActive(false);
    CURRENT_INDEX = next;
    Slot(CURRENT_INDEX)->SetActive(true);
  }
  const Vec2 offset = swordOffset[swordBool ? 1 : 0];
  const Vec3 slot = Slot(CURRENT_INDEX)->Position();
  // Also runs when the step was refused at the edge; the sword then glides to the slot it already
  // has.
  Run(moveSwordCor({slot.x + offset.x, slot.y + offset.y, slot.z}));
}

Routine Sarkofag_MG::moveSwordCor(Vec3 tempPos) {
  BlockAnimation("moveSwordCor");
  co_await Moves::To(sword, tempPos, kMoveSeconds);
  UnblockAnimation("moveSwordCor");
}

// Columns above 2 are right and those below 2 are left. Column 2 is split by row: (2, 1) is right,
// but (2, 0) and (2, 2) are left.
bool Sarkofag_MG::isRightSide() const {
  const int x = static_cast<int>(CURRENT_INDEX.x), y = static_cast<int>(CURRENT_INDEX.y);
  return x >= 2 && (x > 2 || (y != 0 && y != 2));
}

// Takes 1.25 seconds: 0.3 of lifting, then 0.95 with the driven form placed and the resting one
// hidden. Both sides play the same "SwordRight" and differ only in offset and tilt.
Routine Sarkofag_MG::PushSword() {
  BlockAnimation("PushSword");
  move = false;
  Puzzle::Simulate("ChainAnim");
  co_await Seconds(kLiftSeconds);
  swordBool = false;
  const Ref<SceneObject> driven = sword->Child(0);
  sword->Child(1)->SetActive(false);
  const bool right = isRightSide();
  driven->SetLocalPosition(swordSpineOffset[right ? 0 : 1]);
  driven->SetLocalAngle(right ? 0 : kLeftTilt);
  Puzzle::Simulate("SwordRight");
  co_await Seconds(kDriveSeconds);
  driven->SetActive(false);
  sword->Child(1)->SetActive(true);
  playerPattern.push_back(CURRENT_INDEX);
  // Checked after the animation, so the lid gives way once the sword has been seen going in.
  if (IsFinished()) Finish();
  move = true;
  swordBool = true;
  UnblockAnimation("PushSword");
}

// Wrong pushes need no reset, because only the end of the list counts: for the pattern A, A, B the
// pushes A, A, A, B succeed.
bool Sarkofag_MG::IsFinished() const { return EndsWith(playerPattern, winPattern); }

void Sarkofag_MG::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void Sarkofag_MG::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

/*
 * Turns a ring of picture parts by one place per tap and finishes the puzzle when each position
 * holds its right part. `Released` locks further taps, lets the tapped block send the parts off,
 * and owes a check. Each receiving block moves its own part and keeps it in `comingPart` until
 * arrival. The check is made by a timed call or by `AwaitArrival`, whichever first finds all parts
 * at rest, and `checkIsOwed` keeps it to one verdict per turn.
 */
#include "minigames/chapters01_10/chapter07/block_rings.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {
constexpr float kUnitsPerFrame = 0.1f;
constexpr float kUnlockSeconds = 0.2f;
constexpr float kCheckSeconds = 0.3f;
}  // namespace

REGISTER_CLASS(Block7_3, Component);
REGISTER_CLASS(PuzzleController7_3, MiniGameInputController);

void Block7_3::Describe(ClassInfo<Block7_3>& info) {
  info.Field("currentPart", &Block7_3::currentPart)
      .Field("finalPart", &Block7_3::finalPart)
      .Field("nearPositions", &Block7_3::nearPositions)
      .Operation("ChangePart", &Block7_3::ChangePart)
      .Operation("SetCurrentPart", &Block7_3::SetCurrentPart);
}

void Block7_3::Clicked() {
  Log::Info("Clicked {}", object->name);
  std::vector<Ref<SceneObject>> parts;
  // All parts are noted before any is sent, since an arrival overwrites `currentPart`. In a ring
  // holding A, B, C, D, position 0 gets D, position 1 gets A, and so on.
  for (const Ref<Block7_3> block : nearPositions) parts.push_back(block->currentPart);
  const int count = std::ssize(parts);
  for (int i = 0; i < count; ++i) nearPositions[i]->ChangePart(parts[Wrap(i - 1, count)]);
}

void Block7_3::ChangePart(Ref<SceneObject> part) { Run("MoveToThisPosition", MoveToThisPosition(part)); }

void Block7_3::SetCurrentPart(Ref<SceneObject> part) {
  currentPart = part;
  part->SetPosition(object->Position());
}

Routine Block7_3::MoveToThisPosition(Ref<SceneObject> part) {
  comingPart = part;
  // A part 1.05 units away takes ten steps to come within 0.05; `SetCurrentPart` then closes the
  // rest exactly.
  while (Distance(part->Position(), object->Position()) > kUnitsPerFrame) {
    part->SetPosition(MoveTowards(part->Position(), object->Position(), kUnitsPerFrame));
    co_await NextFrame();
  }
  SetCurrentPart(std::exchange(comingPart, nullptr));
}

void Block7_3::Land() {
  // The routine is stopped first, so that it cannot go on moving a part that has been put in
  // place.
  StopRoutine("MoveToThisPosition");
  if (comingPart) SetCurrentPart(std::exchange(comingPart, nullptr));
}

void PuzzleController7_3::Describe(ClassInfo<PuzzleController7_3>& info) {
  info.Field("allPositions", &PuzzleController7_3::allPositions).Field("allParts", &PuzzleController7_3::allParts);
}

void PuzzleController7_3::OnEnable() {
  MiniGameInputController::OnEnable();
  Puzzle::React("puzzle enter");
}

void PuzzleController7_3::OnDisable() {
  MiniGameInputController::OnDisable();
  // The lock is static and outlives this object. Without the reset, a turn cut short before
  // `AwaitArrival` ends would leave taps locked.
  enableClick = true;
  if (!checkIsOwed) return;
  for (const Ref<Block7_3> block : allPositions) {
    if (block) block->Land();
  }
  if (!IsCallPending("CheckFinished")) CallAfter("CheckFinished", 0, &PuzzleController7_3::CheckFinished);
}

void PuzzleController7_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  const Ref<Block7_3> block = releasedObject.Get<Block7_3>();
  if (!isClick || !enableClick || !block) return;
  Puzzle::React("puzzle turn");
  enableClick = false;
  block->Clicked();
  CancelAllCalls();
  checkIsOwed = true;
  CallAfter("CheckFinished", kCheckSeconds, &PuzzleController7_3::CheckFinished);
  Run(AwaitArrival());
}

Routine PuzzleController7_3::AwaitArrival() {
  co_await Until([&] { return !PartsTravel(); });
  // If the timed check came while parts were still moving, it returned with the check still owed,
  // and it is made here. If it is still pending, it will do the work itself.
  if (!IsCallPending("CheckFinished")) CheckFinished();
  co_await RealSeconds(kUnlockSeconds);
  enableClick = true;
}

bool PuzzleController7_3::PartsTravel() const {
  return std::ranges::any_of(allPositions, [](auto block) { return block->IsAwaitingPart(); });
}

void PuzzleController7_3::CheckFinished() {
  if (!checkIsOwed || PartsTravel()) return;
  checkIsOwed = false;
  if (!std::ranges::all_of(allPositions, [](auto block) { return block->IsRight(); })) return Log::Info("NOT CORRECT");
  Log::Info("GAME FINISHED");
  Puzzle::Finish(object->GetAbove<MinigameObject>());
}

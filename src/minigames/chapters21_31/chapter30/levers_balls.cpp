/*
 * Lets the player drag balls between the slots of a board and turn a lever with the finger. Balls
 * and lever are one component told apart by `poluga`, so `Pressed` picks either, and `Holding` and
 * `Released` branch on that flag. A ball's slide ends in `CheckFinish`, which compares recorded
 * slots. `canClick` is off while a ball slides or the lever settles, and `finished` shuts out
 * input for good.
 */
#include "minigames/chapters21_31/chapter30/levers_balls.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
// Counted from 0, so this is the fourteenth entry of `slots`; `Validate` refuses a shorter list.
constexpr size_t kLeverSlot = 13;
constexpr float kTilt = 80;
constexpr float kFingerReach = 0.5f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kBallSeconds = 0.1f;
}  // namespace

REGISTER_CLASS(KuglicePoluga_30_3, Component);
REGISTER_CLASS(KugliceController_30_3, MiniGameInputController);

void KuglicePoluga_30_3::Describe(ClassInfo<KuglicePoluga_30_3>& info) {
  info.Field("poluga", &KuglicePoluga_30_3::poluga)
      .Field("slot", &KuglicePoluga_30_3::slot)
      .Field("finalSlot", &KuglicePoluga_30_3::finalSlot);
}

void KugliceController_30_3::Describe(ClassInfo<KugliceController_30_3>& info) {
  info.Field("slots", &KugliceController_30_3::slots)
      .Field("allKuglice", &KugliceController_30_3::allKuglice)
      .Field("mainPoluga", &KugliceController_30_3::mainPoluga)
      .Field("skipObj", &KugliceController_30_3::skipObj)
      .Field("distanceFromOthers", &KugliceController_30_3::distanceFromOthers)
      .Field("finished", &KugliceController_30_3::finished)
      .Field("canClick", &KugliceController_30_3::canClick);
}

void KugliceController_30_3::Validate() {
  if (slots.size() <= kLeverSlot) throw ContentError("the board needs at least 14 slots, the 14th on the main lever");
  if (!mainPoluga || !mainPoluga->poluga) throw ContentError("the board needs its main lever");
  if (!skipObj) throw ContentError("the board needs its solved picture");
  if (allKuglice.empty()) throw ContentError("the board needs its balls");
  for (const auto& ball : allKuglice) {
    if (!ball || ball->poluga || !ball->slot || !ball->finalSlot)
      throw ContentError("every ball needs its start and its final slot");
    // The count includes the ball itself, so 1 is the normal result and 2 means a shared slot.
    if (std::ranges::count(allKuglice, ball->slot, [](const auto& other) { return other->slot; }) > 1)
      throw ContentError("two balls start in one slot");
  }
}

bool KugliceController_30_3::isOccupied(Ref<SceneObject> slot) const {
  return std::ranges::any_of(allKuglice, [&](const auto& ball) { return ball->slot == slot; });
}

// Takes angles in 0..360, where -80 reads as 280. So 100 is held at 80, 200 at 280, and 300 stays
// as it is.
float KugliceController_30_3::Limited(float angle) {
  if (angle > kTilt && angle <= 180) return kTilt;
  if (angle > 180 && angle < 360 - kTilt) return 360 - kTilt;
  return angle;
}

// Nearly upright levers fall back to 0: 20 gives 0, 30 gives 80, 300 gives -80, and 340 gives 0
// again.
float KugliceController_30_3::SettledAngle(float angle) {
  if (angle > 27 && angle < 90) return kTilt;
  if (angle > 270 && angle < 333) return -kTilt;
  return 0;
}

void KugliceController_30_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !canClick) return;
  // A press on anything else leaves this null, and `Holding` then does nothing.
  tempPoluga = hit.Get<KuglicePoluga_30_3>();
  if (!tempPoluga) return;
  if (tempPoluga->poluga) {
    turn.Begin(tempPoluga->object, position);
    Puzzle::React("polugaPress");
  }
  BlockAnimation("press");
}

void KugliceController_30_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !canClick || !tempPoluga) return;
  if (tempPoluga->poluga) {
    // The turn is read in 0..360 before it is limited, so a long sweep cannot pass the stop.
    tempPoluga->object->SetAngle(Limited(turn.Target(position)));
    return;
  }
  const Ref<KuglicePoluga_30_3> ball = tempPoluga;
  const Vec3 finger = Puzzle::ToWorld(position);
  for (size_t i = 0; i < slots.size(); ++i) {
    const Ref<SceneObject> slot = slots[i];
    // Two tests must pass: the slot lies near the ball, which keeps a ball from jumping across the
    // board, and the finger is close to that slot. Both reaches scale with `Puzzle::Fit()`.
    if (Distance2D(ball->object->Position(), slot->Position()) >= distanceFromOthers * Puzzle::Fit()) continue;
    if (Distance2D(finger, slot->Position()) > kFingerReach * Puzzle::Fit()) continue;
    if (slot == ball->slot || isOccupied(slot)) continue;
    // Recorded before the slide ends, so `isOccupied` counts the new slot as taken and the old one
    // as free at once.
    ball->slot = slot;
    Run(MoveKuglica(ball, slot->Position()));
    // The slot on the main lever carries its ball round with the lever.
    ball->object->SetParent(i == kLeverSlot ? mainPoluga->object : object);
  }
}

void KugliceController_30_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished || !canClick) return;
  if (tempPoluga && tempPoluga->poluga) {
    Puzzle::React("polugaRelease");
    Run(ReturnToPos(tempPoluga));
  }
  tempPoluga = nullptr;
  UnblockAnimation("press");
}

// No win check follows, because a tilt changes no ball's recorded slot.
Routine KugliceController_30_3::ReturnToPos(Ref<KuglicePoluga_30_3> lever) {
  canClick = false;
  const float rest = SettledAngle(lever->object->Angle());
  co_await BusyWith("Rotate", Moves::TurnTo(lever->object, rest, kSettleSeconds));
  canClick = true;
}

Routine KugliceController_30_3::MoveKuglica(Ref<KuglicePoluga_30_3> ball, Vec3 pos) {
  BlockAnimation("MoveKuglica");
  Puzzle::React("slideKuglica");
  canClick = false;
  const Ref<SceneObject> moved = ball->object;
  const Vec3 from = moved->Position();
  const float tilt = moved->Angle();
  co_await Timed(kBallSeconds, [&](float t) {
    moved->SetPosition(Lerp(from, pos, t));
    // A ball leaving the lever may still carry its tilt, so its angle is brought to 0 along the
    // way.
    moved->SetAngle(tilt + AngleDelta(tilt, 0) * t);
  });
  UnblockAnimation("MoveKuglica");
  canClick = true;
  // Checked only after the slide, so the ball is seen to land before the win.
  CheckFinish();
}

void KugliceController_30_3::CheckFinish() {
  if (std::ranges::all_of(allKuglice, [](const auto& ball) { return ball->isOnFinalSlot(); })) Finish();
}

void KugliceController_30_3::Finish() {
  finished = true;
  Puzzle::Finish();
}

// The balls are hidden because the solved picture takes their place; `Finish` is called directly,
// whatever slots they were in.
void KugliceController_30_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const auto& ball : allKuglice) ball->object->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

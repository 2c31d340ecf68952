/*
 * Moves a dial's hand between fixed marks and asks at each landing whether the lock is solved.
 * Rotate() steps to the next mark and RotateToClosest() glides to the nearest; both go through
 * BeginMove(), which shuts the collider against new presses, and end in Land(), which opens it
 * again. `heading` is set just while a move is unfinished, so a move cut short by hiding can still
 * be landed.
 */
#include "minigames/framework/keypads/dial_keypad.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_object.h"

namespace {

constexpr float kFullTurn = 360;

/// For an angle in -360..0. Of two equally near marks it is the lower.
int ClosestMark(std::span<const float> marks, float angle) {
  const auto distance = [angle](float mark) { return std::abs(angle - mark); };
  const auto closest = std::ranges::min_element(marks, {}, distance);
  // The first mark also lies at -360, a full turn down. With a last mark of -303, an angle of -340
  // is 37 from it but 20 from -360, so the answer is mark 0.
  return distance(-kFullTurn) < distance(*closest) ? 0 : static_cast<int>(closest - marks.begin());
}

}  // namespace

REGISTER_CLASS(DialHand, Component);
REGISTER_CLASS(DialKeypad, MiniGameInputController);

void DialHand::Describe(ClassInfo<DialHand>& info) {
  info.Field("ID", &DialHand::ID)
      .Field("index", &DialHand::finishIndex)
      .Field("currentValue", &DialHand::currentIndex)
      .Field("pinToRotate", &DialHand::pinToRotate)
      .Field("enableFingerRotation", &DialHand::enableFingerRotation);
}

void DialHand::Validate() {
  RequireFaces(rotations.size());
  if (!pinToRotate || !Get<Collider>()) throw ContentError("a dial's hand needs a pinToRotate and a collider");
}

void DialHand::OnDisable() {
  // Hiding ends the move. It lands a frame later, which a level that is going away never sees.
  if (heading) CallAfter("Land", 0, &DialHand::Land);
}

void DialHand::Grab(Vec3 position) {
  startedRotating = true;
  turn.Begin(pinToRotate, position);
}

Routine DialHand::Rotate() {
  const float from = rotations[currentIndex];
  currentIndex = Wrap(currentIndex + 1, static_cast<int>(rotations.size()));
  // The step from the last mark to the first goes on down to -360; aiming at 0 would swing the
  // hand back past the other marks.
  const float to = currentIndex == 0 ? -kFullTurn : rotations[currentIndex];
  BeginMove(currentIndex);
  co_await Timed(Timing::Under(moveSeconds), [&](float t) { pinToRotate->SetLocalAngle(Lerp(from, to, t)); });
  Land();
}

Routine DialHand::RotateToClosest() {
  const float angle = pinToRotate->Angle() - kFullTurn;
  Log::Info("current angle: {}", angle);
  const int closestIndex = ClosestMark(rotations, angle);
  Log::Info("closestIndex: {}", closestIndex);
  BeginMove(closestIndex);
  const float from = pinToRotate->LocalAngle();
  co_await Timed(Timing::Under(moveSeconds), [&](float t) {
    pinToRotate->SetLocalAngle(LerpAngle(from, rotations[closestIndex], t));
    Settling(t);
  });
  Land();
}

void DialHand::BeginMove(int mark) {
  heading = mark;
  minigame = Puzzle::Current();
  Get<Collider>()->SetEnabled(false);
}

void DialHand::Land() {
  // Emptying `heading` below makes a second landing of the same move stop here.
  if (!heading) return;
  currentIndex = *std::exchange(heading, std::nullopt);
  pinToRotate->SetLocalAngle(rotations[currentIndex]);
  Get<Collider>()->SetEnabled(true);
  CheckHint();
  Landed();
  // This comes last because it reads the index set above. It names the mini-game noted when the
  // move began.
  Keypad().CheckGameFinished(minigame);
}

void DialKeypad::Describe(ClassInfo<DialKeypad>& info) { info.Field("blocks", &DialKeypad::blocks); }

void DialKeypad::CheckGameFinished(Ref<MinigameObject> minigame) {
  if (!AllCorrect(blocks)) return;
  Log::Info("Game finished");
  Solved(minigame);
}

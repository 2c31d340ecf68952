/*
 * Sets the circles to random sixths of a turn and lets a tap turn one on by a step until all are
 * upright. The controller holds the pressed circle and starts its turn on release; the circle
 * animates itself and then asks the controller, through the static instance, for the win test. The
 * step count rises when a turn starts, so the test goes by where a circle is bound, not by its
 * angle at that moment.
 */
#include "minigames/chapters01_10/chapter05/turning_circles.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kStepCount = 6;
constexpr float kStepDegrees = 360.0f / kStepCount;
constexpr float kTurnSeconds = 0.4f;
}  // namespace

REGISTER_CLASS(PuzzleBlock5_5, Component);
REGISTER_CLASS(PuzzleController5_5, MiniGameInputController);

void PuzzleBlock5_5::Describe(ClassInfo<PuzzleBlock5_5>& info) {
  info.Field("currentPosition", &PuzzleBlock5_5::currentPosition);
}

void PuzzleBlock5_5::SetPosition(int pos) {
  currentPosition = pos;
  object->SetLocalAngle(pos * kStepDegrees);
}

// The count runs on past a full turn: 12 is upright, 7 is one step beyond.
bool PuzzleBlock5_5::IsUpright() const { return currentPosition % kStepCount == 0; }

Routine PuzzleBlock5_5::RotateSelf() {
  const Ref<PuzzleController5_5> puzzle = PuzzleController5_5::instance;
  puzzle->BlockAnimation(object->name);
  Get<Collider>()->SetEnabled(false);
  // Keeps the old count for the animation. From 5 the angle runs from 300 to 360 degrees, not back
  // to 0, so the circle never spins backwards.
  const int from = currentPosition++;
  co_await Timed(Timing::Under(kTurnSeconds), [&](float t) { object->SetLocalAngle((from + t) * kStepDegrees); });
  Get<Collider>()->SetEnabled(true);
  puzzle->UnblockAnimation(object->name);
  puzzle->CheckGameFinished();
}

void PuzzleController5_5::Describe(ClassInfo<PuzzleController5_5>& info) {
  info.Field("blocks", &PuzzleController5_5::blocks).Field("finishMini", &PuzzleController5_5::finishMini);
}

void PuzzleController5_5::Validate() {
  // With no circles AreAllUpright is true, and the deal in OnStart would never end.
  if (blocks.empty()) throw ContentError("it takes at least one circle");
}

void PuzzleController5_5::OnStart() {
  ReportStarted("circles_5_5");
  do {
    for (const auto block : blocks) block->SetPosition(Rng().Range(0, kStepCount));
  } while (AreAllUpright());
}

bool PuzzleController5_5::AreAllUpright() const {
  return std::ranges::all_of(blocks, [](Ref<PuzzleBlock5_5> block) { return block->IsUpright(); });
}

void PuzzleController5_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  tempBlock.Take(hitObject);
}

void PuzzleController5_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // Let go before the click test, so a drag ends the hold as well but turns nothing.
  const auto block = tempBlock.LetGo();
  if (!block || !isClick) return;
  block->Rotate();
  // The flag starts true, so the first turn plays miniClick2 and the next miniClick1.
  Puzzle::Simulate(evenClick ? "miniClick2" : "miniClick1");
  evenClick = !evenClick;
}

void PuzzleController5_5::CheckGameFinished() {
  // A circle that was still turning at the finish asks again.
  if (!IsLive()) return;
  if (!finishMini && !AreAllUpright()) return;
  Log::Info("Game finished");
  ReportCompleted();
  Puzzle::Finish();
}

void PuzzleController5_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}

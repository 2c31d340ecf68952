/*
 * Plays the pull of a tapped chain and feeds its number to the order. The controller holds the
 * chain from press to release, and a click both pulls it and counts it. Each chain runs its own
 * movement and reports itself busy through the controller's shared instance, under one name for
 * all chains, so every way out of a pull has to lift that block.
 */
#include "minigames/chapters11_20/chapter19/chains.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kPullDepth = 0.6f;
constexpr std::string_view kPulling = "pullAnim";
}  // namespace

REGISTER_CLASS(LanciClick_19_4, Component);
REGISTER_CLASS(LanciController_19_4, MiniGameInputController);

void LanciClick_19_4::Describe(ClassInfo<LanciClick_19_4>& info) {
  info.Field("ID", &LanciClick_19_4::ID).Field("time", &LanciClick_19_4::time);
}

void LanciClick_19_4::Pull() {
  if (pulling) return;
  Run(pullAnim());
  Puzzle::React("lanacPull");
}

Routine LanciClick_19_4::pullAnim() {
  if (LanciController_19_4::instance) LanciController_19_4::instance->BlockAnimation(kPulling);
  pulling = true;
  // Kept in the close-up's own units, which stay put while it closes.
  start = object->LocalPosition();
  // The depth is taken straight down in world units and then brought into the parent's space, so a
  // turned or scaled parent does not change the pull. Down and back take twice the time, 0.2 by
  // default.
  const Vec3 end = object->Parent()->ToLocal(object->Position() - Vec3(0, kPullDepth, 0));
  co_await Moves::ToLocal(object, end, time);
  co_await Moves::ToLocal(object, start, time);
  pulling = false;
  if (LanciController_19_4::instance) LanciController_19_4::instance->UnblockAnimation(kPulling);
}

// The check on pulling matters: start is zero until the first pull, so a chain never pulled would
// otherwise jump to its parent's origin. Clearing the flag lets the chain be pulled again after
// reopening.
void LanciClick_19_4::OnDisable() {
  // The chains share one busy name, so the close-up may close while a second chain is still down.
  if (!pulling) return;
  object->SetLocalPosition(start);
  pulling = false;
  if (LanciController_19_4::instance) LanciController_19_4::instance->UnblockAnimation(kPulling);
}

void LanciController_19_4::Describe(ClassInfo<LanciController_19_4>& info) {
  info.Field("finalCombination", &LanciController_19_4::finalCombination);
}

void LanciController_19_4::OnStart() { ReportStarted("eyes_19_4"); }

void LanciController_19_4::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!finished) tempLanciClick.Take(hit, *this);
}

void LanciController_19_4::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  // Click pulls the held chain, so it has to run before LetGo.
  if (tempLanciClick && isClick) Click(tempLanciClick->ID);
  tempLanciClick.LetGo();
}

void LanciController_19_4::Click(int index) {
  // A chain still moving does not start again, but its tap counts.
  if (tempLanciClick) tempLanciClick->Pull();
  // With the order 0 to 4 and 0, 1 matched, a tap on 3 means starting again from 0, while a tap on
  // 0 already counts as the first, so 1 comes next.
  switch (finalCombination.Tap(index, TapSequence::OnWrong::RestartWithIt)) {
    case TapSequence::Verdict::Complete:
      Finish();
      ReportCompleted();
      break;
    case TapSequence::Verdict::Wrong:
      Log::Info("<color=red>Error</color>");
      break;
    case TapSequence::Verdict::Right:
      break;
  }
}

void LanciController_19_4::Finish() {
  Log::Info("<color=green>Finished!</color>");
  Puzzle::Finish();
  finished = true;
}

void LanciController_19_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

/*
 * Turns clicks on bars into strikes and checks them against a fixed order. A press holds a bar,
 * and a release that counts as a click passes its ID to CheckCombinationAndAdd, which moves the
 * mallet, restarts its wait for rest and feeds finalCombination. The last right strike goes
 * through Finish and is reported; a skip goes through the same Finish, after which the finished
 * flag shuts out further strikes.
 */
#include "minigames/chapters11_20/chapter19/metallophone.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
/// The mallet goes back to rest this long after the last strike.
constexpr double kRestAfter = 0.84;
}  // namespace

REGISTER_CLASS(MetalofonClick_19_1, Component);
REGISTER_CLASS(MetalofonController_19_1, MiniGameInputController);

void MetalofonClick_19_1::Describe(ClassInfo<MetalofonClick_19_1>& info) { info.Field("ID", &MetalofonClick_19_1::ID); }

void MetalofonController_19_1::Describe(ClassInfo<MetalofonController_19_1>& info) {
  info.Field("finalCombination", &MetalofonController_19_1::finalCombination)
      .Field("udaraljka", &MetalofonController_19_1::udaraljka)
      .Field("positions", &MetalofonController_19_1::positions);
  info.Operation("BackToIdle", &MetalofonController_19_1::BackToIdle);
}

void MetalofonController_19_1::Validate() {
  if (!udaraljka) throw ContentError("the metallophone needs its mallet");
  if (positions.empty()) throw ContentError("the mallet needs a place over each bar");
}

void MetalofonController_19_1::OnStart() { ReportStarted("metallophone_19_1"); }

void MetalofonController_19_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!finished) tempMetalofonClick.Take(hit, *this);
}

void MetalofonController_19_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const Ref<MetalofonClick_19_1> bar = tempMetalofonClick.LetGo();
  // The bar has already been let go by now, so a release that is no click ends the hold without a
  // strike.
  if (!bar || !isClick) return;
  const int id = bar->ID;
  CheckCombinationAndAdd(id);
  Puzzle::React(fmt::format("MetalofonHit{}", id));
}

void MetalofonController_19_1::CheckCombinationAndAdd(int id) {
  Puzzle::React("clickOne");
  // Bar numbers start at 1 and the list at 0, so bar 4 uses positions[3]. A number without a place
  // leaves the mallet where it is, yet the strike still counts in the order.
  if (id >= 1 && id <= std::ssize(positions))
    udaraljka->SetPosition(positions[id - 1]->Position());
  else
    Log::Error("<color=red>Error</color> no place for the mallet over bar {}", id);
  // Each strike restarts the wait: after strikes at 0 and 0.5 seconds the mallet goes to rest at
  // 1.34, where the first call would otherwise send it back at 0.84.
  CancelAllCalls();
  CallAfter("BackToIdle", kRestAfter, &MetalofonController_19_1::BackToIdle);
  switch (finalCombination.Tap(id)) {
    case TapSequence::Verdict::Complete:
      Finish();
      ReportCompleted();
      break;
    case TapSequence::Verdict::Wrong:
      Log::Info("<color=red>Error!</color>");
      break;
    case TapSequence::Verdict::Right:
      break;
  }
}

void MetalofonController_19_1::Finish() {
  Log::Info("<color=green>FINISHED!</color>");
  finished = true;
  Puzzle::Finish();
}

void MetalofonController_19_1::BackToIdle() { Puzzle::React("backToIdle"); }

void MetalofonController_19_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
}

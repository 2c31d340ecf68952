/*
 * Turns clicks on four handles into progress through a fixed pulling order. Released finds the
 * clicked handle, starts its short pull and compares its number with the step of the solution that
 * currentPosition points at. A match moves currentPosition on, or finishes the puzzle at the last
 * step, and a miss sends it back to the first. The pull runs on its own as a routine, so the
 * result is settled before the handle is back at rest.
 */
#include "minigames/chapters11_20/chapter11/handles.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kHandles = 4;
constexpr float kPullSeconds = 0.3f;
}  // namespace

REGISTER_CLASS(RuckaObject11_1, Component);
REGISTER_CLASS(RuckeController11_1, MiniGameInputController);

void RuckaObject11_1::Describe(ClassInfo<RuckaObject11_1>& info) { info.Field("index", &RuckaObject11_1::index); }

void RuckeController11_1::Describe(ClassInfo<RuckeController11_1>& info) {
  info.Field("solution", &RuckeController11_1::solution)
      .Field("normalPositions", &RuckeController11_1::normalPositions)
      .Field("activePositions", &RuckeController11_1::activePositions);
}

void RuckeController11_1::Validate() {
  if (solution.size() != kHandles) throw ContentError("the solution names four pulls");
  // The numbers index the picture lists directly, so each must lie in their range.
  if (std::ranges::any_of(solution, [](int handle) { return handle < 0 || handle >= kHandles; }))
    throw ContentError("the solution names the handles 0 to 3");
  if (normalPositions.size() != kHandles || activePositions.size() != kHandles)
    throw ContentError("it takes a resting and a pulled picture for each of the four handles");
}

void RuckeController11_1::OnStart() { ReportStarted("handles_11_1"); }

void RuckeController11_1::OnDisable() {
  MiniGameInputController::OnDisable();
  // Closing in mid-pull ends the pull: every handle stands at rest again, its lights as they were.
  for (int i = 0; i < kHandles; ++i) Rest(i);
}

void RuckeController11_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (!isClick) return;
  tempTile = hit.Get<RuckaObject11_1>();
  if (!tempTile) return;
  const int index = tempTile->index;
  if (index < 0 || index >= kHandles) return Log::Error("<color=red>Error</color> no handle {}", index);
  // The pull plays for a right and for a wrong handle alike.
  Run(AnimateHandle(index));
  // With the solution 1, 3, 2, 0, pulling 1 and then 1 again fails, since step 1 wants handle 3.
  // The failed pull does not count as a new first step, so 1 must be pulled once more.
  if (solution[currentPosition] == index) {
    Puzzle::Simulate("minimove1");
    SetHandleState(index, true);
    // The last right pull leaves currentPosition at 3, which keeps it a valid index into the
    // solution.
    if (currentPosition == kHandles - 1) {
      DidFinish();
      ReportCompleted();
    } else {
      ++currentPosition;
    }
    return;
  }
  Puzzle::Simulate("minimove2");
  for (int i = 0; i < kHandles; ++i) SetHandleState(i, false);
  currentPosition = 0;
}

Routine RuckeController11_1::AnimateHandle(int index) {
  normalPositions[index]->SetActive(false);
  activePositions[index]->SetActive(true);
  co_await Seconds(kPullSeconds);
  Rest(index);
}

// Sets both pictures outright, so it can also be called for a handle that is not being pulled, as
// OnDisable does.
void RuckeController11_1::Rest(int index) {
  normalPositions[index]->SetActive(true);
  activePositions[index]->SetActive(false);
}

void RuckeController11_1::SetHandleState(int index, bool state) {
  for (int i = 0; i < normalPositions[index]->ChildCount(); ++i) normalPositions[index]->Child(i)->SetActive(state);
}

void RuckeController11_1::DidFinish() { Puzzle::Finish(); }

void RuckeController11_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  DidFinish();
}

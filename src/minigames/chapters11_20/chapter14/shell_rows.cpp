/*
 * Moves six shells around two loops that share the middle pair, one loop for a left button and one
 * for a right. A click runs Turn, which carries four shells one place on, rewrites the lists to
 * match and then has all six places compared with `finalList`. An index in the lists stands for a
 * place, not for a shell, so the lists must be rewritten before the check. `movingPieces` refuses
 * clicks during a turn.
 */
#include "minigames/chapters11_20/chapter14/shell_rows.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kPressedScale = 1 / 1.1f;
}  // namespace

REGISTER_CLASS(SkoljkaTaster_14_5, Component);
REGISTER_CLASS(SkoljkeController_14_5, MiniGameInputController);

void SkoljkaTaster_14_5::Describe(ClassInfo<SkoljkaTaster_14_5>& info) {
  info.Field("left", &SkoljkaTaster_14_5::left);
}

void SkoljkeController_14_5::Describe(ClassInfo<SkoljkeController_14_5>& info) {
  info.Field("skoljkeLeft", &SkoljkeController_14_5::skoljkeLeft)
      .Field("skoljkeMiddle", &SkoljkeController_14_5::skoljkeMiddle)
      .Field("skoljkeRight", &SkoljkeController_14_5::skoljkeRight)
      .Field("finalList", &SkoljkeController_14_5::finalList)
      .Field("puzzleObj", &SkoljkeController_14_5::puzzleObj)
      .Field("finalPuzzleObj", &SkoljkeController_14_5::finalPuzzleObj)
      .Field("time", &SkoljkeController_14_5::time);
}

void SkoljkeController_14_5::Validate() {
  // Turn and CheckFinish read indices 0 and 1 of the pairs without a check.
  for (const auto* pair : {&skoljkeLeft, &skoljkeMiddle, &skoljkeRight}) {
    if (pair->size() != 2) throw ContentError("each of skoljkeLeft, skoljkeMiddle and skoljkeRight holds two shells");
  }
  // A list of another length could not equal the six places, so the puzzle could not be solved.
  if (finalList.size() != 6) throw ContentError("finalList names the shells of the six places");
  if (!puzzleObj || !finalPuzzleObj) throw ContentError("a skip hides puzzleObj and shows finalPuzzleObj");
}

void SkoljkeController_14_5::OnStart() { ReportStarted("shells_14_5"); }

void SkoljkeController_14_5::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished) return;
  if (tempSkoljkaTaster.Take(hit, *this)) tempSkoljkaTaster->object->SetLocalScale(Vec3(kPressedScale));
}

void SkoljkeController_14_5::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (finished) return;
  const Ref<SkoljkaTaster_14_5> button = tempSkoljkaTaster.LetGo();
  if (!button) return;
  if (isClick && !movingPieces) {
    // Set before the routine starts and cleared at its end, so two turns cannot mix up the middle
    // pair.
    movingPieces = true;
    Run(button->left ? movePiecesLeft() : movePiecesRight());
    Puzzle::React("MinigamePieceMove");
  }
  UnblockAnimation("press");
  // Done for a release that is no click too; the resting scale is taken to be 1.
  button->object->SetLocalScale(Vec3(1));
}

Routine SkoljkeController_14_5::movePiecesLeft() { return Turn(skoljkeLeft, "movePiecesLeft"); }

Routine SkoljkeController_14_5::movePiecesRight() { return Turn(skoljkeRight, "movePiecesRight"); }

// With A and B in the middle and C and D at the side, a turn leaves B and D in the middle and A
// and C at the side; four turns of one side restore the start. The name is taken by value, as the
// routine still needs it after the caller's argument is gone.
Routine SkoljkeController_14_5::Turn(std::vector<Ref<SceneObject>>& side, std::string nameOfPart) {
  BlockAnimation(nameOfPart);
  const Ref<SceneObject> middle0 = skoljkeMiddle[0], middle1 = skoljkeMiddle[1], side0 = side[0], side1 = side[1];
  const Vec3 p1 = middle0->Position(), p2 = middle1->Position(), p3 = side0->Position(), p4 = side1->Position();
  co_await Timed(time, [&](float f) {
    middle0->SetPosition(Lerp(p1, p3, f));
    middle1->SetPosition(Lerp(p2, p1, f));
    side0->SetPosition(Lerp(p3, p4, f));
    side1->SetPosition(Lerp(p4, p2, f));
  });
  middle0->SetPosition(p3);
  middle1->SetPosition(p1);
  side0->SetPosition(p4);
  side1->SetPosition(p2);
  skoljkeMiddle = {middle1, side1};
  side = {middle0, side0};
  // The finish hides this routine's object, but the rest of this step still runs.
  CheckFinish();
  movingPieces = false;
  UnblockAnimation(nameOfPart);
}

void SkoljkeController_14_5::CheckFinish() {
  // The order that `finalList` must follow: left, middle, right, with two shells each.
  const std::vector<Ref<SceneObject>> now = {skoljkeLeft[0],   skoljkeLeft[1],  skoljkeMiddle[0],
                                             skoljkeMiddle[1], skoljkeRight[0], skoljkeRight[1]};
  if (now != finalList) return;
  Finish();
  ReportCompleted();
}

void SkoljkeController_14_5::Finish() {
  Log::Debug("<color=green>FINISHED!</color>");
  finished = true;
  Puzzle::Finish();
}

void SkoljkeController_14_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finish();
  finalPuzzleObj->SetActive(true);
  puzzleObj->SetActive(false);
}

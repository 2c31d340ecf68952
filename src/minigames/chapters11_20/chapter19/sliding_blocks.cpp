#include "minigames/chapters11_20/chapter19/sliding_blocks.h"

#include <fmt/format.h>

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kCellProbe = 0.15f;
constexpr float kPointProbe = 0.2f;
constexpr int kMoveSounds = 3;
}  // namespace

REGISTER_CLASS(SlidingPuzzleTrigger_19_3, Component);
REGISTER_CLASS(SlidingPuzzlePiece_19_3, Component);
REGISTER_CLASS(SlidingPuzzle_19_3, MiniGameInputController);

void SlidingPuzzleTrigger_19_3::Describe(ClassInfo<SlidingPuzzleTrigger_19_3>& /*info*/) {}

bool SlidingPuzzleTrigger_19_3::somethingOver() {
  const Ref<SlidingPuzzlePiece_19_3> block =
      ProbeGrid::BlockAt<SlidingPuzzlePiece_19_3>(object->Position(), kCellProbe);
  otherObj = block ? Ref<SceneObject>(block->object) : nullptr;
  return static_cast<bool>(block);
}

void SlidingPuzzlePiece_19_3::Describe(ClassInfo<SlidingPuzzlePiece_19_3>& info) {
  info.Field("mainPiece", &SlidingPuzzlePiece_19_3::mainPiece).Field("distance", &SlidingPuzzlePiece_19_3::distance);
}

void SlidingPuzzlePiece_19_3::OnStart() {
  triggerPoints.clear();
  for (int i = 0; i < object->ChildCount(); ++i) triggerPoints.push_back(object->Child(i));
  distance *= Puzzle::Fit();
}

Vec3 SlidingPuzzlePiece_19_3::MovePiece(int directionID) {
  const Vec3 direction = ProbeGrid::Step(directionID, distance);
  counter = 1;
  numberOfTimesItCanMove(direction);
  return direction * static_cast<float>(counter - 1);
}

void SlidingPuzzlePiece_19_3::numberOfTimesItCanMove(Vec3 dir) {
  const auto admits = [this](Ref<SlidingPuzzleTrigger_19_3> cell) {
    return !cell->somethingOver() || cell->otherObj == Ref<SceneObject>(object);
  };
  if (ProbeGrid::CanStep<SlidingPuzzleTrigger_19_3>(triggerPoints, dir * static_cast<float>(counter), kPointProbe,
                                                    admits))
    ++counter;
}

void SlidingPuzzle_19_3::Describe(ClassInfo<SlidingPuzzle_19_3>& info) {
  info.Field("allTriggers", &SlidingPuzzle_19_3::allTriggers)
      .Field("originalPuzzlePieces", &SlidingPuzzle_19_3::originalPuzzlePieces)
      .Field("skipPuzzlePieces", &SlidingPuzzle_19_3::skipPuzzlePieces)
      .Field("dragRange", &SlidingPuzzle_19_3::dragRange)
      .Field("time", &SlidingPuzzle_19_3::time);
}

void SlidingPuzzle_19_3::Validate() {
  if (allTriggers.empty()) throw ContentError("the board needs its cells, the target first");
  if (!originalPuzzlePieces || !skipPuzzlePieces)
    throw ContentError("the board needs its blocks and their solved picture");
  drag = ProbeGrid::StepDrag(dragRange);
}

void SlidingPuzzle_19_3::OnStart() {
  CheckTriggers();
  ReportStarted("shooting_t_19_3");
}

void SlidingPuzzle_19_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !tempSlidingPiece.Take(hit)) return;
  CheckTriggers();
  drag.Begin(position);
  BlockAnimation("press");
}

void SlidingPuzzle_19_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempSlidingPiece || pieceDraging) return;
  lastMousePos = position;
  for (const int direction : drag.Passed(position)) MovePiece(direction);
}

void SlidingPuzzle_19_3::MovePiece(int index) {
  const Vec3 step = tempSlidingPiece->MovePiece(index);
  if (glm::dot(step, step) < 1e-10f) return;
  pieceDraging = true;
  // A second move in the same hold takes the place of the first before the block has left its place.
  StopRoutine("MovePieceCor");
  Puzzle::React(fmt::format("MovePiece{}", Rng().Range(0, kMoveSounds) + 1));
  Run("MovePieceCor", MovePieceCor(tempSlidingPiece->object->Position() + step));
}

Routine SlidingPuzzle_19_3::MovePieceCor(Vec3 pos) {
  BlockAnimation("MovePieceCor");
  drag.Begin(lastMousePos);
  const Ref<SceneObject> block = tempSlidingPiece->object;
  co_await Moves::To(block, pos, time);
  pieceDraging = false;
  CheckFinish();
  UnblockAnimation("MovePieceCor");
}

void SlidingPuzzle_19_3::CheckTriggers() {
  for (const Ref<SlidingPuzzleTrigger_19_3> cell : allTriggers) cell->somethingOver();
}

void SlidingPuzzle_19_3::CheckFinish() {
  const Ref<SlidingPuzzleTrigger_19_3> target = allTriggers.front();
  if (!target->somethingOver()) return;
  const Ref<SlidingPuzzlePiece_19_3> block = target->otherObj->Get<SlidingPuzzlePiece_19_3>();
  if (!block || !block->mainPiece) return;
  ReportCompleted();
  Finish();
}

void SlidingPuzzle_19_3::Finish() {
  Log::Info("<color=green>Finish</color>");
  Puzzle::Finish();
  finished = true;
}

void SlidingPuzzle_19_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (tempSlidingPiece.LetGo()) UnblockAnimation("press");
}

void SlidingPuzzle_19_3::MiniGameSkipped(const std::string& /*miniGameId*/) {
  // The solved picture takes the blocks' place; a skip here reports nothing.
  originalPuzzlePieces->SetActive(false);
  skipPuzzlePieces->SetActive(true);
  Finish();
}

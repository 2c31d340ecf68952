#include "minigames/chapters21_31/chapter30/tetris_swipe.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr float kCellProbe = 0.15f;
constexpr float kPointProbe = 0.2f;
constexpr float kSlideSeconds = 0.06f;
}  // namespace

REGISTER_CLASS(TetrisTrigger_30_1, Component);
REGISTER_CLASS(TetrisPiece_30_1, Component);
REGISTER_CLASS(TetrisController_30_1, MiniGameInputController);

void TetrisTrigger_30_1::Describe(ClassInfo<TetrisTrigger_30_1>& info) {
  info.Field("mask", &TetrisTrigger_30_1::mask);
  info.Operation("SetLayerMask", &TetrisTrigger_30_1::SetLayerMask);
}

bool TetrisTrigger_30_1::somethingOver() {
  const Ref<TetrisPiece_30_1> piece = ProbeGrid::BlockAt<TetrisPiece_30_1>(object->Position(), kCellProbe, mask);
  otherObj = piece ? Ref<SceneObject>(piece->object) : nullptr;
  return static_cast<bool>(piece);
}

void TetrisPiece_30_1::Describe(ClassInfo<TetrisPiece_30_1>& info) {
  info.Field("mainPiece", &TetrisPiece_30_1::mainPiece)
      .Field("mask", &TetrisPiece_30_1::mask)
      .Field("distance", &TetrisPiece_30_1::distance);
  info.Operation("SetLayerMask", &TetrisPiece_30_1::SetLayerMask);
}

void TetrisPiece_30_1::OnStart() {
  triggerPoints.clear();
  for (int i = 0; i < object->ChildCount(); ++i) triggerPoints.push_back(object->Child(i));
  distance *= Puzzle::Fit();
}

Vec3 TetrisPiece_30_1::MovePiece(int directionID) {
  const Vec3 dir = ProbeGrid::Step(directionID, distance);
  counter = 1;
  numberOfTimesItCanMove(dir);
  return dir * static_cast<float>(counter - 1);
}

void TetrisPiece_30_1::numberOfTimesItCanMove(Vec3 dir) {
  // A cell under another piece bars the way; one under this piece is its own to move into.
  const auto admits = [this](Ref<TetrisTrigger_30_1> cell) {
    return !cell->somethingOver() || cell->otherObj == Ref<SceneObject>(object);
  };
  if (ProbeGrid::CanStep<TetrisTrigger_30_1>(triggerPoints, dir * static_cast<float>(counter), kPointProbe, admits,
                                             mask))
    ++counter;
}

void TetrisController_30_1::Describe(ClassInfo<TetrisController_30_1>& info) {
  info.Field("allTriggers", &TetrisController_30_1::allTriggers)
      .Field("allPieces", &TetrisController_30_1::allPieces)
      .Field("puzzleMask", &TetrisController_30_1::puzzleMask)
      .Field("dragRange", &TetrisController_30_1::dragRange)
      .Field("normalObj", &TetrisController_30_1::normalObj)
      .Field("skipObj", &TetrisController_30_1::skipObj)
      .Field("pieceDraging", &TetrisController_30_1::pieceDraging)
      .Field("finished", &TetrisController_30_1::finished);
}

void TetrisController_30_1::Validate() {
  if (allTriggers.empty()) throw ContentError("the floor needs its cells, the hatch first");
  if (allPieces.empty() || std::ranges::none_of(allPieces, [](const auto& piece) { return piece && piece->mainPiece; }))
    throw ContentError("the floor needs its pieces, one of them the main piece");
  if (!normalObj || !skipObj) throw ContentError("the floor needs its pieces and their solved picture");
  startDragPos = ProbeGrid::StepDrag(dragRange);
}

void TetrisController_30_1::OnStart() {
  CheckTriggers();
  for (const Ref<TetrisPiece_30_1> piece : allPieces) piece->SetLayerMask(puzzleMask);
  for (const Ref<TetrisTrigger_30_1> cell : allTriggers) cell->SetLayerMask(puzzleMask);
}

void TetrisController_30_1::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (finished || !tempSlidingPiece.Take(hit)) return;
  CheckTriggers();
  startDragPos.Begin(position);
  BlockAnimation("press");
}

void TetrisController_30_1::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempSlidingPiece || pieceDraging) return;
  lastMousePos = position;
  // Each axis is tested on its own, so a diagonal swipe may start two moves, the later taking the earlier's place.
  for (const int direction : startDragPos.Passed(position)) MovePiece(direction);
}

void TetrisController_30_1::MovePiece(int index) {
  const Vec3 step = tempSlidingPiece->MovePiece(index);
  if (glm::dot(step, step) < 1e-10f) return;
  pieceDraging = true;
  StopRoutine("MovePieceCor");
  Puzzle::React("slidePiece");
  Run("MovePieceCor", MovePieceCor(tempSlidingPiece->object->Position() + step));
}

Routine TetrisController_30_1::MovePieceCor(Vec3 pos) {
  BlockAnimation("MovePieceCor");
  // The next step of the same hold takes another range of the finger's way from here.
  startDragPos.Begin(lastMousePos);
  const Ref<SceneObject> piece = tempSlidingPiece->object;
  co_await Moves::To(piece, pos, kSlideSeconds);
  pieceDraging = false;
  CheckFinish();
  UnblockAnimation("MovePieceCor");
}

void TetrisController_30_1::CheckTriggers() {
  for (const Ref<TetrisTrigger_30_1> cell : allTriggers) cell->somethingOver();
}

void TetrisController_30_1::CheckFinish() {
  const Ref<TetrisTrigger_30_1> hatch = allTriggers.front();
  if (!hatch->somethingOver()) return;
  const Ref<TetrisPiece_30_1> piece = hatch->otherObj->Get<TetrisPiece_30_1>();
  if (piece && piece->mainPiece) Finish();
}

void TetrisController_30_1::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

void TetrisController_30_1::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  if (tempSlidingPiece.LetGo()) UnblockAnimation("press");
}

void TetrisController_30_1::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalObj->SetActive(false);
  skipObj->SetActive(true);
  Finish();
}

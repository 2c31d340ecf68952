/*
 * Joins scraps of paper into groups until one group holds the whole sheet. A dragged scrap's
 * connector that meets its pair at the same rotation step joins the two groups, at once or on
 * release as `connectOnRelese` says. One scrap leads a group and holds its followers and
 * connectors; followers pass moves and turns to it. `OnStart` must set up the scraps first, as
 * connectors ignore contacts until they know their controller. The last join glides the sheet to
 * its final place and ends the game.
 */
#include "minigames/chapters01_10/chapter04/torn_paper.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
/// Where a leader may lie, in local units.
constexpr Rect kTable{-10, -6.5f, 17.5f, 13};
// A lone scrap at place 2 draws at 21, and a group of three there at 22, 23 and 24. Up to nine
// scraps fit in a group before it reaches into the next place's orders.
constexpr int kOrdersPerPlace = 10;
constexpr float kDepthPerPlace = -0.01f;
constexpr int kGlideSteps = 10;
}  // namespace

REGISTER_CLASS(PuzzlePiece_4_4, Component);
REGISTER_CLASS(PuzzleConnector_4_4, Component);
REGISTER_CLASS(PuzzleController_4_4, MiniGameInputController);

void PuzzlePiece_4_4::Describe(ClassInfo<PuzzlePiece_4_4>& info) {
  info.Field("finalLocalPosition", &PuzzlePiece_4_4::finalLocalPosition)
      .Field("finalRotationStep", &PuzzlePiece_4_4::finalRotationStep)
      .Field("initalID", &PuzzlePiece_4_4::initalID)
      .Field("puzzleSprite", &PuzzlePiece_4_4::puzzleSprite);
  info.Operation("isCorrectRotation", &PuzzlePiece_4_4::isCorrectRotation);
}

void PuzzlePiece_4_4::SetupPiece(Ref<PuzzleController_4_4> controller) {
  puzzleController = controller;
  connectors = object->GetAllBelow<PuzzleConnector_4_4>(Hidden::Include);
  for (const auto connector : connectors) connector->SetupConnector(controller, this);
  const int stepAngle = controller->rotateOnClickAngle;
  // An angle of 0 means that scraps do not turn, and it would be a division by zero below.
  if (stepAngle == 0) return;
  const int steps = std::abs(360 / stepAngle);
  maxStep = steps - 1;
  currentRotationStep = static_cast<int>(object->LocalAngle() / stepAngle);
  // With steps of 90 degrees, a local angle of -90 gives -1, which becomes step 3.
  if (currentRotationStep < 0) currentRotationStep += steps;
}

// The result is a copy with the leader in front, since the leader is not in its own
// `connectedPieces`.
std::vector<Ref<PuzzlePiece_4_4>> PuzzlePiece_4_4::Members() {
  std::vector<Ref<PuzzlePiece_4_4>> members = Leader()->connectedPieces;
  members.insert(members.begin(), Leader());
  return members;
}

bool PuzzlePiece_4_4::isCorrectRotation() const {
  return finalRotationStep == currentRotationStep || puzzleController->rotateOnClickAngle == 0;
}

void PuzzlePiece_4_4::MoveBy(Vec3 movement) {
  // A follower does not move itself: it hands the press over to its leader, and this call's
  // movement is dropped.
  if (mainPiece) return puzzleController->SetPressed(mainPiece);
  // The leader's place stands for the whole group, and a step that would take it off the table is
  // dropped entirely.
  if (!kTable.Contains(object->LocalPosition() + movement)) return;
  for (const auto member : Members()) member->object->SetPosition(member->object->Position() + movement);
}

// The turn happens in the leader, whose own step advances as well. That step is the one compared
// when connectors meet, because joined connectors point to the leader.
void PuzzlePiece_4_4::Rotate() {
  currentRotationStep = currentRotationStep >= maxStep ? 0 : currentRotationStep + 1;
  if (mainPiece) return mainPiece->Rotate();
  const std::vector<Ref<PuzzlePiece_4_4>> members = Members();
  Vec2 centre{0};
  // The mean of the places is the pivot, so a lone scrap turns on the spot. Two scraps at x 0 and
  // 2 turn by 90 degrees about x 1 and end one above the other.
  for (const auto member : members) centre += Vec2(member->object->Position()) / static_cast<float>(members.size());
  const float degrees = puzzleController->rotateOnClickAngle;
  for (const auto member : members) {
    const Vec3 place = member->object->Position();
    // Keeps z, which holds the depth in the pile.
    member->object->SetPosition(WithZ(centre + Rotated(Vec2(place) - centre, degrees), place.z));
    member->object->Turn(degrees);
  }
}

// Dissolves this scrap's group into the leader's. The scrap first joins its own list, so the loop
// hands it over along with its followers. All of them then point straight at the new leader, with
// no chain of leaders to follow.
void PuzzlePiece_4_4::SetMainPiece(Ref<PuzzlePiece_4_4> leader) {
  connectedPieces.emplace_back(this);
  for (const auto member : std::exchange(connectedPieces, {})) {
    member->mainPiece = leader;
    leader->connectedPieces.push_back(member);
  }
  for (const auto connector : std::exchange(connectors, {})) {
    // `OnTriggerEnter` compares these targets to tell whether two connectors already belong to one
    // group.
    connector->targetPiece = leader;
    leader->connectors.push_back(connector);
  }
}

void PuzzlePiece_4_4::SetPlaceInPile(int place) {
  // A follower that is still in the pile list is skipped, as its leader draws it.
  if (mainPiece) return;
  std::vector<Ref<PuzzlePiece_4_4>> group = connectedPieces;
  group.emplace_back(this);
  // Sorting by `initalID` makes the overlaps within a group independent of the order in which it
  // was joined.
  std::ranges::stable_sort(group, {}, [](Ref<PuzzlePiece_4_4> piece) { return piece->initalID; });
  int order = kOrdersPerPlace * place + (connectedPieces.empty() ? 1 : 2);
  for (const auto piece : group) piece->Draw(order++, kDepthPerPlace * place);
}

void PuzzlePiece_4_4::Draw(int order, float depth) {
  puzzleSprite->order = order;
  object->SetLocalPosition(WithZ(object->LocalPosition(), depth));
}

void PuzzleConnector_4_4::Describe(ClassInfo<PuzzleConnector_4_4>& info) {
  info.Field("pairConnector", &PuzzleConnector_4_4::pairConnector);
}

void PuzzleConnector_4_4::Validate() {
  if (!Get<BoxCollider>()) throw ContentError("a connector needs a BoxCollider");
}

void PuzzleConnector_4_4::SetupConnector(Ref<PuzzleController_4_4> controller, Ref<PuzzlePiece_4_4> piece) {
  puzzleController = controller;
  targetPiece = piece;
  tempCol = Get<BoxCollider>();
}

void PuzzleConnector_4_4::OnTriggerEnter(Ref<Collider> other) {
  Log::Debug("ERROR TRIGGER ENTER");
  if (!puzzleController || !pairConnector || other->Get<PuzzleConnector_4_4>() != pairConnector) return;
  // Of the two connectors that meet, the one on the held group acts, so a contact is not handled
  // from both sides.
  if (targetPiece != puzzleController->GetPressed()) return;
  if (targetPiece->currentRotationStep != pairConnector->targetPiece->currentRotationStep) return;
  // Comes before the group test so that a pair inside one group is switched off too; it has
  // nothing left to join.
  SetPairListening(false);
  if (targetPiece == pairConnector->targetPiece) return;
  if (!puzzleController->connectOnRelese) return puzzleController->ConnectPieces(*this, *pairConnector);
  // There is one pending join for all connectors. A newer contact replaces the older one, whose
  // pair starts listening again.
  DropPending();
  forConnect_1 = this;
}

// Dragging the scrap away before the release cancels the join, and the pair can meet again later.
void PuzzleConnector_4_4::OnTriggerExit(Ref<Collider> other) {
  const Ref<PuzzleConnector_4_4> pending = forConnect_1;
  if (pending.Pointer() == this && other && other->Get<PuzzleConnector_4_4>() == pairConnector) DropPending();
}

void PuzzleConnector_4_4::ConnectPending() {
  const Ref<PuzzleConnector_4_4> dragged = forConnect_1;
  // Cleared before joining, so that a later `DropPending` cannot switch the joined pair's
  // colliders back on.
  forConnect_1 = nullptr;
  if (dragged) dragged->puzzleController->ConnectPieces(*dragged, *dragged->pairConnector);
}

void PuzzleConnector_4_4::DropPending() {
  if (forConnect_1) forConnect_1->SetPairListening(true);
  forConnect_1 = nullptr;
}

void PuzzleConnector_4_4::SetPairListening(bool listening) const {
  tempCol->SetEnabled(listening);
  pairConnector->tempCol->SetEnabled(listening);
}

void PuzzleController_4_4::Describe(ClassInfo<PuzzleController_4_4>& info) {
  info.Field("allPieces", &PuzzleController_4_4::allPieces)
      .Field("rotateOnClickAngle", &PuzzleController_4_4::rotateOnClickAngle)
      .Field("connectOnRelese", &PuzzleController_4_4::connectOnRelese)
      .Field("normalPuzzle", &PuzzleController_4_4::normalPuzzle)
      .Field("skipPuzzle", &PuzzleController_4_4::skipPuzzle);
  info.Operation("OnFinished", &PuzzleController_4_4::OnFinished);
}

void PuzzleController_4_4::Validate() {
  // `CheckFinished` and `OnFinished` read the first scrap without a test.
  if (allPieces.empty()) throw ContentError("a torn sheet takes at least one scrap");
}

void PuzzleController_4_4::OnEnable() {
  MiniGameInputController::OnEnable();
  Puzzle::React("puzzle minigame opened");
}

void PuzzleController_4_4::OnDisable() {
  MiniGameInputController::OnDisable();
  // After a win this stays quiet, since `OnAllDone` sends the event for that ending.
  if (!isFinished) Puzzle::React("Minigame4_4_Exit");
}

void PuzzleController_4_4::OnStart() {
  for (const auto piece : allPieces) piece->SetupPiece(this);
  ReportStarted("paper_4_4");
}

void PuzzleController_4_4::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!pressed.Take(hitObject) || !enableInteraction) return;
  BlockAnimation("press");
  // Gives the first `Holding` a point to measure from, so the scrap moves by the finger's step and
  // does not jump to the finger.
  lastFramePosition = Puzzle::ToWorld(position);
  SetSpriteOrder(pressed);
}

void PuzzleController_4_4::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!pressed || !enableInteraction) return;
  const Vec3 finger = Puzzle::ToWorld(position);
  // Reads the last point and stores the new one in a single step. A finger going from x 2 to 2.3
  // moves the scrap by 0.3 and sets the volume to 0.3.
  const Vec3 movement = finger - std::exchange(lastFramePosition, finger);
  Puzzle::SetVolume(SoundItem::Minigame4_4_Paper_move_loop, glm::length(movement));
  pressed->MoveBy(movement);
}

void PuzzleController_4_4::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  // A turn would throw the finished sheet off its glide.
  if (isClick && rotateOnClickAngle != 0 && pressed && enableInteraction) pressed->Rotate();
  if (connectOnRelese) PuzzleConnector_4_4::ConnectPending();
  Puzzle::SetVolume(SoundItem::Minigame4_4_Paper_move_loop, 0);
  pressed.LetGo();
}

void PuzzleController_4_4::ConnectPieces(const PuzzleConnector_4_4& dragged, const PuzzleConnector_4_4& other) {
  Puzzle::React("Minigame4_4_paper_fit_01");
  const Ref<PuzzlePiece_4_4> leader = dragged.targetPiece;
  // Closes the gap between the two connectors: with the other at x 3 and the dragged one at 2.8,
  // the dragged group moves by 0.2. This must come before the groups merge, or both would move and
  // the gap would remain.
  leader->MoveBy(other.object->Position() - dragged.object->Position());
  other.targetPiece->SetMainPiece(leader);
  SetSpriteOrder(leader);
  CheckFinished();
}

void PuzzleController_4_4::SetSpriteOrder(Ref<PuzzlePiece_4_4> top) {
  // Moves the scrap to the end of the list, which is the top of the pile. Taking A from A, B, C
  // gives B, C, A, and all places are then dealt out afresh.
  std::erase(piecesList, top);
  piecesList.push_back(top);
  for (int place = 0; place < std::ssize(piecesList); ++place) piecesList[place]->SetPlaceInPile(place);
}

void PuzzleController_4_4::CheckFinished() {
  // The first scrap can speak for the sheet, because a complete sheet is a single group.
  if (allPieces.front()->ConnectedPiecesCount() != std::ssize(allPieces)) return;
  OnFinished();
  ReportCompleted();
}

void PuzzleController_4_4::OnFinished() {
  isFinished = true;
  // Stops drags and turns while the sheet glides.
  enableInteraction = false;
  Run(MoveToFinalPosition((pressed ? GetPressed() : allPieces.front())->Leader()));
}

Routine PuzzleController_4_4::MoveToFinalPosition(Ref<PuzzlePiece_4_4> leader) {
  BlockAnimation("MoveToFinalPosition");
  const Vec3 start = leader->object->LocalPosition();
  for (int step = 1; step <= kGlideSteps; ++step) {
    const Vec3 place = Lerp(start, leader->finalLocalPosition, static_cast<float>(step) / kGlideSteps);
    // Stored before the members move, since the leader comes first in the list and the others
    // still need its old place to keep their offsets. From x 4 to 0, the first of ten steps puts
    // the leader at 3.6.
    const Vec3 before = leader->object->LocalPosition();
    for (const auto member : leader->Members()) {
      member->object->SetLocalPosition(place + (member->object->LocalPosition() - before));
    }
    co_await NextFrame();
  }
  UnblockAnimation("MoveToFinalPosition");
  OnAllDone();
}

void PuzzleController_4_4::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  normalPuzzle->SetActive(false);
  skipPuzzle->SetActive(true);
  OnAllDone();
}

// Both endings meet here: a win after its glide, and a skip right after the boards are swapped.
void PuzzleController_4_4::OnAllDone() {
  Log::Info("OnAllDone");
  Puzzle::React("Minigame4_4_Exit_Win");
  Puzzle::Finish();
}

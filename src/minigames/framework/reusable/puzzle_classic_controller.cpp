/*
 * Drags the pressed piece's group with the finger, joins pairs that lie close and are turned
 * alike, and finishes once every pair is near. Joins are looked for in OnFrame while a piece
 * moves, or in Released when `connectOnRelese` is set. The last join starts a glide to the final
 * place; the glide, a hide during it and a skip all end in OnAllDone. Interaction goes off before
 * any of these and is not turned on again.
 */
#include "minigames/framework/reusable/puzzle_classic_controller.h"

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/reusable/puzzle_classic_part.h"

namespace {
constexpr int kGlideFrames = 10;
}

using Connection = PuzzleClassicController::ConnectionPuzzleClassic;

REGISTER_CLASS(PuzzleClassicController, MiniGameInputController);

void Connection::Describe(ClassInfo<Connection>& info) {
  info.Field("part1", &Connection::part1).Field("part2", &Connection::part2).Field("connector", &Connection::connector);
}

// Added to the group of `part2`, this lays that piece on the connector; subtracted from the group
// of `part1`, it brings the connector to `part2` instead.
Vec3 Connection::Gap() const { return connector->Position() - part2->object->Position(); }

void PuzzleClassicController::Describe(ClassInfo<PuzzleClassicController>& info) {
  using Self = PuzzleClassicController;
  info.Field("allConnections", &Self::allConnections)
      .Field("connectionOffset", &Self::connectionOffset)
      .Field("rotateOnClickAngle", &Self::rotateOnClickAngle)
      .Field("connectOnRelese", &Self::connectOnRelese)
      .Field("myGameId", &Self::myGameId)
      .Field("maxLayer", &Self::maxLayer);
  info.Operation("SetPressed", &Self::SetPressed);
}

void PuzzleClassicController::Validate() {
  // A full turn must take a whole number of taps: 90 passes, while 100 leaves a remainder of 60
  // and is refused. Zero is tested first, since it cannot be a divisor.
  if (rotateOnClickAngle != 0 && 360 % int64_t{rotateOnClickAngle} != 0) {
    throw ContentError("rotateOnClickAngle: 360 divided by the value must be an integer");
  }
}

void PuzzleClassicController::OnStart() {
  for (const auto piece : object->GetAllBelow<PuzzleClassicPart>(Hidden::Include)) {
    // Ends up above every piece's own order: if the highest is 4, this becomes at least 5. A
    // larger value from content is kept.
    maxLayer = std::max(maxLayer, piece->Get<Renderer>()->order + 1);
    piece->SetupPiece(rotateOnClickAngle);
  }
  // An empty id keeps the one the scene gave the puzzle.
  if (!myGameId.empty()) ReportStarted(myGameId);
}

void PuzzleClassicController::OnFrame() {
  if (!connectOnRelese && partIsMoveing) CheckConnections();
}

void PuzzleClassicController::OnDisable() {
  MiniGameInputController::OnDisable();
  partIsMoveing = false;
  // Hiding ends the glide. The finish comes a frame later, which a level that is going away never sees.
  if (gliding) CallAfter("OnAllDone", 0, &PuzzleClassicController::OnAllDone);
}

void PuzzleClassicController::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (!pressed.Take(hitObject) || !enableInteraction) return;
  BlockAnimation("press");
  ChangeSpriteLayers();
  lastFramePosition = Puzzle::ToWorld(position);
  Puzzle::React("pressPiece");
}

void PuzzleClassicController::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!pressed || !enableInteraction) return;
  // The piece moves by the finger's step since the last call, so it does not jump to the finger
  // when it is grabbed off its middle.
  const Vec3 before = std::exchange(lastFramePosition, Puzzle::ToWorld(position));
  partIsMoveing = true;
  if (pressed->MainPiece() == pressed) {
    pressed->MoveBy(lastFramePosition - before);
  } else {
    // A piece inside a group only hands over to its main piece here; the group starts to move with
    // the next call.
    SetPressed(pressed->MainPiece());
  }
}

void PuzzleClassicController::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  partIsMoveing = false;
  if (!pressed) return;
  if (isClick && rotateOnClickAngle != 0 && enableInteraction) pressed->Rotate();
  // The turn comes first so that the check sees the new rotation step, and the piece is let go
  // last because the check needs it.
  if (connectOnRelese) CheckConnections();
  Puzzle::React("releasePiece");
  pressed.LetGo();
}

void PuzzleClassicController::SetPressed(Ref<PuzzleClassicPart> piece) {
  pressed = piece;
  if (pressed) ChangeSpriteLayers();
}

void PuzzleClassicController::ChangeSpriteLayers() {
  const Ref<PuzzleClassicPart> top = pressed;
  // Removing the old entry first keeps each piece in the list once, however often it is pressed.
  std::erase(pressedSprites, top);
  pressedSprites.insert(pressedSprites.begin(), top);
  // With a top order of 5 and A, B, C pressed in that sequence, C gets 5, B 4 and A 3. A piece
  // that has joined another's group is passed over but still uses up its number, as its main piece
  // sets the order for the group.
  int order = maxLayer;
  for (const auto piece : pressedSprites) {
    if (piece->MainPiece() == piece) piece->SetSpriteOrder(order);
    --order;
  }
}

bool PuzzleClassicController::IsNear(const Connection& connection) const {
  return glm::length(connection.Gap()) < connectionOffset;
}

void PuzzleClassicController::CheckConnections() {
  if (!pressed || !enableInteraction) return;
  Log::Debug("CheckConnections");
  const Ref<PuzzleClassicPart> handled = pressed->MainPiece();
  for (Connection& pair : allConnections) {
    if (pair.connected || (pair.part1->MainPiece() != handled && pair.part2->MainPiece() != handled)) continue;
    // At most one pair joins per call, because the join changes the groups that this loop
    // compares. Others wait for the next check.
    if (IsNear(pair) && pair.part1->currentRotationStep == pair.part2->currentRotationStep) return ConnectPieces(pair);
  }
}

void PuzzleClassicController::ConnectPieces(Connection& connection) {
  const Ref<PuzzleClassicPart> handled = pressed->MainPiece();
  // The handled group stays under the finger and the other one moves. With the connector at x = 3
  // and `part2` at 2.8 the gap is 0.2: either the group of `part2` moves by 0.2, or that of
  // `part1` by -0.2.
  if (connection.part1->MainPiece() == handled) {
    connection.part2->ConnectWithNewPart(handled, connection.Gap());
  } else {
    connection.part1->ConnectWithNewPart(handled, -connection.Gap());
  }
  SetPressed(handled);

  if (std::ranges::all_of(allConnections, [this](const Connection& pair) { return IsNear(pair); })) return OnFinished();
  // A pair that is merely near must still be able to join later.
  for (Connection& pair : allConnections) {
    // Also catches pairs that came together indirectly: once A-B and B-C have joined, A-C is in
    // one group without a snap of its own.
    if (pair.part1->MainPiece() == pair.part2->MainPiece() && IsNear(pair)) pair.connected = true;
  }
}

void PuzzleClassicController::OnFinished() {
  if (!myGameId.empty()) ReportCompleted();
  enableInteraction = false;
  minigame = Puzzle::Current();
  gliding = pressed->MainPiece();
  Run(MoveToFinalPosition());
}

Routine PuzzleClassicController::MoveToFinalPosition() {
  for (int framesLeft = kGlideFrames; framesLeft > 0; --framesLeft) {
    const Vec3 way = gliding->finalLocalPosition - gliding->object->LocalPosition();
    // Dividing the remaining way by the frames left keeps the pace even: 10 units give 10/10 = 1,
    // then 9/9 = 1. The last frame divides by 1 and covers whatever is left.
    gliding->MoveByLocalPositon(way / static_cast<float>(framesLeft));
    co_await NextFrame();
  }
  OnAllDone();
}

void PuzzleClassicController::OnAllDone() {
  Log::Info("OnAllDone");
  // Taking the piece out of `gliding` ends the glide's state. The move below then covers the rest
  // of the way, which is long if hiding cut the glide short and next to nothing after a full one.
  if (const auto main = std::exchange(gliding, nullptr)) {
    main->MoveByLocalPositon(main->finalLocalPosition - main->object->LocalPosition());
  }
  Puzzle::Finish(minigame);
}

void PuzzleClassicController::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  enableInteraction = false;
  // A glide still running would go on moving the pieces and call OnAllDone a second time.
  StopAllRoutines();
  for (const Connection& pair : allConnections) {
    // A piece that belongs to several pairs is placed several times, which changes nothing because
    // the position is absolute.
    pair.part1->ForceMove();
    pair.part2->ForceMove();
  }
  OnAllDone();
}

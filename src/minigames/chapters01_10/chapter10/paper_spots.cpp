/*
 * Lets the finger drag and turn pieces, and ends the puzzle once all of them are on a spot. The
 * controller moves the held piece and keeps the stacking order, while each piece turns itself and
 * decides in Drop whether it snaps. A drag is dropped at the release, but a tap only starts a
 * turn, so its drop and its check for the finish wait for the last frame of the turn.
 */
#include "minigames/chapters01_10/chapter10/paper_spots.h"

#include "engine/assets/describe.h"
#include "level/zones/zoom_zone_controller.h"
#include "minigames/framework/mechanics/puzzle.h"

namespace {
constexpr int kTapsToFullTurn = 8;
/// Each second a turn closes this many times the gap that is left, and it ends within this many degrees.
constexpr float kTurnRate = 20, kTurnEndsWithin = 0.162f;
constexpr float kSnapReach = 0.8f;
constexpr int kPlacedOrder = -1;
/// In the pieces' local space.
constexpr DragBox kTable{.left = -6, .right = 5.5f, .bottom = -5, .top = 5.5f, .shrinks = false};
}  // namespace

REGISTER_CLASS(FishCamelPuzzlePiece_10_2, Component);
REGISTER_CLASS(FishCamelPuzzleController_10_2, PaperPuzzle);

void FishCamelPuzzlePiece_10_2::CorrectPositionAndAngle::Describe(ClassInfo<CorrectPositionAndAngle>& info) {
  info.Field("dropSpot", &CorrectPositionAndAngle::dropSpot).Field("angles", &CorrectPositionAndAngle::angles);
}

void FishCamelPuzzlePiece_10_2::Describe(ClassInfo<FishCamelPuzzlePiece_10_2>& info) {
  using Self = FishCamelPuzzlePiece_10_2;
  info.Field("correctPositionAndAngle", &Self::correctPositionAndAngle).Field("controller", &Self::controller);
  info.Operation("SetOnPlaceFalse", &Self::SetOnPlaceFalse);
}

void FishCamelPuzzlePiece_10_2::OnStart() {
  // Taps are counted from this angle, whatever it is, so the fitting angles are relative to how
  // the piece lies at the start.
  currentRotation = object->Angle();
  Puzzle::SetOrder(object, 0);
}

void FishCamelPuzzlePiece_10_2::OnFrame() {
  if (!rotate) return;
  // At 60 frames a second this closes a third of the gap each frame: 45 degrees leave 30, then 20,
  // and fall below the limit after 14 frames.
  object->SetAngle(LerpAngle(object->Angle(), currentRotation, kTurnRate * Clock::Delta()));
  if (std::abs(AngleDelta(object->Angle(), currentRotation)) >= kTurnEndsWithin) return;
  EndTurn();
  Drop();
  controller->CheckFinish();
}

// A disabled piece gets no more frames, so the turn ends at once. Otherwise the zone would stay
// blocked.
void FishCamelPuzzlePiece_10_2::OnDisable() {
  if (rotate) EndTurn();
}

void FishCamelPuzzlePiece_10_2::Rotate() {
  rotate = true;
  currentRotation += PaperPuzzle::kTurnDegrees;
  currentRotateAngle = (currentRotateAngle + 1) % kTapsToFullTurn;
  ZoomZoneController::instance->blockClosingZoomZone = true;
}

void FishCamelPuzzlePiece_10_2::EndTurn() {
  object->SetAngle(currentRotation);
  rotate = false;
  if (ZoomZoneController::instance) ZoomZoneController::instance->blockClosingZoomZone = false;
}

bool FishCamelPuzzlePiece_10_2::Drop() {
  for (const auto& [dropSpot, angles] : correctPositionAndAngle) {
    if (Distance2D(object->Position(), dropSpot->Position()) >= kSnapReach) continue;
    // The count of taps is compared, not the angle: with 0 and 4 listed, a piece fits as it began
    // and after a half turn.
    if (std::ranges::count(angles, currentRotateAngle) == 0) continue;
    object->SetPosition(dropSpot->Position());
    // The spot's own depth came along with its position, so it is cleared last.
    object->SetLocalPosition(WithZ(object->LocalPosition(), 0));
    Puzzle::SetOrder(object, kPlacedOrder);
    onPlace = true;
    return true;
  }
  return false;
}

void FishCamelPuzzleController_10_2::Describe(ClassInfo<FishCamelPuzzleController_10_2>& info) {
  info.Field("pieces", &FishCamelPuzzleController_10_2::pieces);
  info.Operation("ActivateAllPieces", &FishCamelPuzzleController_10_2::ActivateAllPieces);
}

void FishCamelPuzzleController_10_2::ActivateAllPieces() {
  for (const auto piece : pieces) piece->object->SetActive(true);
}

void FishCamelPuzzleController_10_2::Pressed(Vec3 position, RayHit hitObject) {
  PaperPuzzle::Pressed(position, hitObject);
  if (finished || !tempFishCamelPuzzlePiece.Take(hitObject)) return;
  const Ref<FishCamelPuzzlePiece_10_2> piece = tempFishCamelPuzzlePiece;
  // Must come before the flag is cleared, as it reads isOnPlace to tell a placed piece from a
  // loose one.
  SetSpriteOrder(piece);
  piece->SetOnPlaceFalse();
  tempStartPosition = piece->object->LocalPosition();
  drag.Begin(piece->object, position);
  Puzzle::React("FishCamelPress");
}

// A piece that is taken off its spot stays beneath the others until it is pressed again.
void FishCamelPuzzleController_10_2::SetSpriteOrder(Ref<FishCamelPuzzlePiece_10_2> piece) {
  UnstackPlacedPieces();
  if (!piece->isOnPlace()) piecesList.Raise(piece->object);
}

void FishCamelPuzzleController_10_2::UnstackPlacedPieces() {
  for (const auto piece : pieces) {
    if (piece->isOnPlace()) piecesList.Remove(piece->object);
  }
}

void FishCamelPuzzleController_10_2::Holding(Vec3 position) {
  PaperPuzzle::Holding(position);
  if (finished || !tempFishCamelPuzzlePiece) return;
  tempFishCamelPuzzlePiece->object->SetLocalPosition(kTable.Limit(tempStartPosition + drag.Travel(position), Vec3(0)));
}

void FishCamelPuzzleController_10_2::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  PaperPuzzle::Released(position, isClick, releasedObject);
  if (finished) return;
  if (const Ref<FishCamelPuzzlePiece_10_2> piece = tempFishCamelPuzzlePiece.LetGo()) {
    if (isClick) {
      Puzzle::React("FishCamelRotate");
      piece->Rotate();
    } else {
      piece->Drop();
      Puzzle::React("FishCamelRelease");
    }
    UnstackPlacedPieces();
    piecesList.Settle();
  }
  CheckFinish();
}

void FishCamelPuzzleController_10_2::CheckFinish() {
  // Both a release and the end of a turn come here, so the flag keeps the puzzle from finishing
  // twice.
  if (!finished && std::ranges::all_of(pieces, [](auto piece) { return piece->isOnPlace(); })) Finish();
}

/*
 * Lets pieces on a ring be traded by two taps or by a drag, with no record of who stands where:
 * the objects' own positions are the state, compared with the places within a small tolerance. A
 * press takes a piece and closes the input through canMoveAgain, and the release hands it to Click
 * or Drop and reopens the input after a pause. A trade starts a glide and a turn for each piece
 * side by side. The end of each glide checks for the win.
 */
#include "minigames/chapters11_20/chapter11/scarabs.h"

#include "engine/assets/describe.h"
#include "engine/physics/collider.h"
#include "minigames/framework/mechanics/deal.h"
#include "minigames/framework/mechanics/moves.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/slot_board.h"

namespace {
/// The places stand this far apart round the ring, clockwise.
constexpr float kPlaceDegrees = -45;
constexpr float kGlideSeconds = 0.3f, kAfterGlideSeconds = 0.3f, kTurnSeconds = 0.3f, kAfterTurnSeconds = 0.5f;
constexpr float kPauseSeconds = 0.5f;
constexpr float kOnPlace = 0.05f;

// Place 0 is at 0 degrees, place 3 at -135 and place 7 at -315.
float AngleOfPlace(int index) { return kPlaceDegrees * static_cast<float>(index); }
float PresentAngle(const SceneObject& piece) { return WrapAngle(piece.LocalAngle()); }
}  // namespace

REGISTER_CLASS(BugsPart11_3, Component);
REGISTER_CLASS(BugsMiniGame11_3, MiniGameInputController);

void BugsPart11_3::Select() { SetMark(true); }

void BugsPart11_3::Deselect() { SetMark(false); }

void BugsPart11_3::SetMark(bool shown) { object->Child(0)->Child(0)->SetActive(shown); }

void BugsPart11_3::MoveToPosition(Vec3 position) { Run(MoveToPos(position)); }

void BugsPart11_3::MoveRotation(float rot) { Run(MoveToRot(rot)); }

Routine BugsPart11_3::MoveToPos(Vec3 pos) {
  // The glide and the turn of one piece overlap, so each has its own key. The glide's block ends
  // after about 0.6 seconds and must not lift the turn's, which lasts about 0.8.
  const std::string part = "move" + object->name;
  BugsMiniGame11_3::instance->BlockAnimation(part);
  co_await SlotBoard::Glide(object, pos, kGlideSeconds);
  Get<Collider>()->SetEnabled(true);
  // The check measures real positions, so it has to wait for the end of the glide. If the other
  // piece of a trade is still short of its place, that piece's own check decides.
  BugsMiniGame11_3::instance->CheckGameFinished();
  co_await Seconds(kAfterGlideSeconds);
  BugsMiniGame11_3::instance->UnblockAnimation(part);
}

Routine BugsPart11_3::MoveToRot(float rot) {
  const std::string part = "rot" + object->name;
  BugsMiniGame11_3::instance->BlockAnimation(part);
  const Quat target = RotationAboutZ(rot);
  // Each step blends from the present rotation, not from the starting one, so the steps compound:
  // t of 0.5 leaves about half the turn, and a following 0.6 leaves about 40 percent of that half.
  // At t of 1 the target is set exactly.
  co_await Timed(Timing::Under(kTurnSeconds),
                 [&](float t) { object->SetLocalRotation(t < 1 ? Lerp(object->LocalRotation(), target, t) : target); });
  object->SetLocalAngle(rot);
  co_await Seconds(kAfterTurnSeconds);
  BugsMiniGame11_3::instance->UnblockAnimation(part);
}

void BugsMiniGame11_3::Describe(ClassInfo<BugsMiniGame11_3>& info) {
  info.Field("allBlocks", &BugsMiniGame11_3::allBlocks)
      .Field("startingPositions", &BugsMiniGame11_3::startingPositions);
}

void BugsMiniGame11_3::Validate() {
  // Spare places are allowed. None is dealt to a scarab, but one can be dropped there.
  if (startingPositions.size() < allBlocks.size()) throw ContentError("it takes a place for each scarab");
}

void BugsMiniGame11_3::OnStart() {
  ReportStarted("scarabs_11_3");
  blockingBugs.clear();
  // The scarabs are dealt among the first places, one place for each scarab.
  const std::vector<int> deal = Deal(static_cast<int>(allBlocks.size()), Rng());
  for (size_t i = 0; i < allBlocks.size(); ++i) {
    allBlocks[i]->object->SetPosition(startingPositions[deal[i]]->Position());
    allBlocks[i]->object->SetLocalAngle(AngleOfPlace(deal[i]));
  }
}

void BugsMiniGame11_3::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (!canMoveAgain || !tempBlock.Take(hit)) return;
  BlockAnimation(SlotBoard::kPressPart);
  // A release that held nothing also schedules EnableMove. Left pending, that call would reopen
  // the input in the middle of this hold.
  CancelCall("EnableMove");
  canMoveAgain = false;
  drag.Begin(tempBlock->object, position);
}

void BugsMiniGame11_3::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (tempBlock) drag.Follow(position);
}

void BugsMiniGame11_3::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  UnblockAnimation(SlotBoard::kPressPart);
  if (const Ref<BugsPart11_3> piece = tempBlock.LetGo()) isClick ? Click(piece) : Drop(piece);
  EnableMoveLater();
}

void BugsMiniGame11_3::Click(Ref<BugsPart11_3> piece) {
  // Undoes any small shift of the finger first, because SwitchPositions takes the piece's present
  // position as its place.
  piece->object->SetPosition(drag.Origin());
  if (!selectedBlock) {
    selectedBlock = piece;
    piece->Select();
    Puzzle::Simulate("miniGameClick1");
  } else if (selectedBlock == piece) {
    selectedBlock = nullptr;
    piece->Deselect();
    Puzzle::Simulate("miniGameClick2");
  } else {
    SwitchPositions(selectedBlock, piece);
    selectedBlock->Deselect();
    selectedBlock = nullptr;
    Puzzle::Simulate("miniGameClick3");
  }
}

void BugsMiniGame11_3::Drop(Ref<BugsPart11_3> piece) {
  if (selectedBlock) {
    selectedBlock->Deselect();
    selectedBlock = nullptr;
  }
  const int index = SlotBoard::SlotForDrop(startingPositions, piece->object->Position());
  if (index == SlotBoard::kNoSlot) return;
  const Vec3 place = startingPositions[index]->Position();
  piece->MoveToPosition(place);
  // Read before the turn starts, since the piece that gives way takes over this angle.
  const float oldAngle = PresentAngle(*piece->object);
  piece->MoveRotation(AngleOfPlace(index));
  for (int i = 0; i < std::ssize(allBlocks); ++i) {
    // The occupant is found by where it stands. Dragging from place 2 onto an occupied place 5
    // turns the dropped piece to -225 degrees and sends the other to place 2 with the old angle.
    // On an empty place, or back on its own, no other piece moves.
    if (allBlocks[i] == piece || Distance(allBlocks[i]->object->Position(), place) >= kOnPlace) continue;
    Log::Info("moving {}", i);
    allBlocks[i]->MoveToPosition(drag.Origin());
    allBlocks[i]->MoveRotation(oldAngle);
    Puzzle::Simulate("miniGameClick3");
    return;
  }
}

void BugsMiniGame11_3::SwitchPositions(Ref<BugsPart11_3> part1sel, Ref<BugsPart11_3> part2) {
  // The first piece's angle and place are saved before its routines start to change them, so the
  // second piece gets the old values.
  const float angle = PresentAngle(*part1sel->object);
  const Vec3 place = part1sel->object->Position();
  part1sel->MoveToPosition(part2->object->Position());
  part1sel->MoveRotation(PresentAngle(*part2->object));
  part2->MoveToPosition(place);
  part2->MoveRotation(angle);
  EnableMoveLater();
}

void BugsMiniGame11_3::EnableMoveLater() {
  // Dropping the earlier call makes the pause count from the latest one, so repeated calls do not
  // shorten it.
  CancelCall("EnableMove");
  CallAfter("EnableMove", kPauseSeconds, &BugsMiniGame11_3::EnableMove);
}

void BugsMiniGame11_3::CheckGameFinished() {
  if (finished) return;
  for (size_t i = 0; i < allBlocks.size(); ++i) {
    // The index is both piece and place, so spare places are not looked at.
    if (Distance(allBlocks[i]->object->Position(), startingPositions[i]->Position()) > kOnPlace) return;
  }
  Log::Info("GAME FINISHED!!!!");
  finished = true;
  Puzzle::Finish();
  ReportCompleted();
}

void BugsMiniGame11_3::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Puzzle::Finish();
}

/*
 * Judges a dial that has to be let go at a list of angles in order, each reached by a turn in its
 * set direction. A press hands the dial to FingerDial, holding keeps it on the pointer, and a
 * release tests the stop against the first unfinished WinPos. Wrong stops use up _tries until
 * ResetGame sets restart, which shuts out the finger while OnFrame turns the dial back to the
 * rotation stored in OnStart.
 */
#include "minigames/chapters21_31/chapter24/padlock.h"

#include "engine/assets/describe.h"
#include "engine/input/input.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/mechanics/steps.h"
#include "minigames/framework/minigame_object.h"

namespace {
/// A stop is taken when the dial is let go within this many degrees of it.
constexpr float kWindow = 15;
}  // namespace

REGISTER_CLASS(MG_Katanac, MiniGameInputController);

void WinPos::Describe(ClassInfo<WinPos>& info) {
  info.Field("staticAngle", &WinPos::staticAngle).Field("counterclockwise", &WinPos::counterclockwise);
}

void MG_Katanac::Describe(ClassInfo<MG_Katanac>& info) {
  info.Field("zupcanik", &MG_Katanac::zupcanik)
      .Field("winPositions", &MG_Katanac::winPositions)
      .Field("zupcanikRestartSpeed", &MG_Katanac::zupcanikRestartSpeed)
      .Field("tries", &MG_Katanac::tries);
}

void MG_Katanac::Validate() {
  if (!zupcanik) throw ContentError("the padlock needs its dial");
  if (winPositions.empty()) throw ContentError("the padlock's combination has a number at least");
  // Without a speed the dial could not get back to restartRot, and restart, which is cleared on
  // landing there, would stay set.
  if (zupcanikRestartSpeed <= 0) throw ContentError("the dial must turn back at some speed");
}

void MG_Katanac::OnStart() { restartRot = zupcanik->Rotation(); }

void MG_Katanac::Pressed(Vec3 position, RayHit hit) {
  MiniGameInputController::Pressed(position, hit);
  if (hit.Object() != zupcanik || finished || restart) return;
  heldObj = zupcanik;
  dial.Begin(zupcanik, Input::Pointer());
  BlockAnimation("press");
  Puzzle::React("pressPiece");
}

void MG_Katanac::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (!heldObj || finished || restart) return;
  dial.Follow(Input::Pointer());
}

void MG_Katanac::Released(Vec3 position, bool isClick, RayHit hit) {
  MiniGameInputController::Released(position, isClick, hit);
  // Stands before the early returns, so that the block of a press is lifted even if the puzzle
  // finished while the dial was held.
  UnblockAnimation("press");
  if (!heldObj || finished || restart) return;
  // A tap lets go of the dial as it stands and is judged no stop.
  if (isClick) {
    heldObj = nullptr;
    return;
  }
  heldObj = nullptr;
  Puzzle::React("releasePiece");
  WinPos* point = GetNext();
  if (!point) return;
  if (fromGoodDirection(*point) && dial.SnapTo(point->staticAngle, kWindow)) {
    point->finished = true;
    if (!GetNext()) Finish();
    return;
  }
  // With tries at 3, two wrong stops leave 2 and 1 and keep the numbers already found; the third
  // reaches 0 and clears them all.
  if (--_tries <= 0) Run(ResetGame());
}

bool MG_Katanac::fromGoodDirection(const WinPos& point) const {
  // A net turn of exactly 0 fits neither direction and so counts as a wrong stop.
  return (dial.NetTurn() > 0 && point.counterclockwise) || (dial.NetTurn() < 0 && !point.counterclockwise);
}

// The order of the list is the order of the combination, and null means that every stop is made.
// The pointer leads into winPositions, so it holds only while that list is not resized.
WinPos* MG_Katanac::GetNext() {
  const auto next = std::ranges::find(winPositions, false, &WinPos::finished);
  return next == winPositions.end() ? nullptr : &*next;
}

Routine MG_Katanac::ResetGame() {
  Puzzle::React("resetGame");
  BlockAnimation("ResetGame");
  restart = true;
  _tries = tries;
  heldObj = nullptr;
  for (WinPos& point : winPositions) point.finished = false;
  // OnFrame clears the flag once the dial is home; until then the animation stays blocked.
  co_await Until([this] { return !restart; });
  UnblockAnimation("ResetGame");
}

void MG_Katanac::OnFrame() {
  if (!restart) return;
  // The turn that lands on the start counts as back, whatever the rotation reads after it.
  if (Steps::TurnTowards(zupcanik, restartRot, zupcanikRestartSpeed * 100)) restart = false;
}

void MG_Katanac::Finish() {
  finished = true;
  Log::Info("Minigame finished!");
  Puzzle::Finish(Get<MinigameObject>());
}

void MG_Katanac::MiniGameSkipped(const std::string& /*miniGameId*/) { Finish(); }

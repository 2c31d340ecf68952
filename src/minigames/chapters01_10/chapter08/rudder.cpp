/*
 * Turns a wheel by drag and judges each drag against a fixed list of turns. A press notes the
 * starting angle, OnFrame counts half turns while the finger holds on, and a release hands over to
 * Snap, which eases the wheel to the nearest notch and then calls Checkprogress. Presses are
 * refused until the snap is over, so one drag is judged before the next begins. A wrong drag sends
 * the player back to the first turn.
 */
#include "minigames/chapters01_10/chapter08/rudder.h"

#include <array>

#include "engine/assets/describe.h"
#include "level/cat/cat_controller.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_object.h"
#include "scene/reactions/reaction_controller.h"
#include "scene/surroundings.h"
#include "ui/sound/sound_item.h"
#include "ui/sound/vibration_controller.h"

namespace {

// Signed degrees, in the order they are asked for. Each is a multiple of 180, as CountHalfTurns
// can book nothing finer.
constexpr std::array kTurns = {-720, -180, 540};
constexpr int kNotch = 60, kQuarterTurn = 90, kHalfTurn = 180, kThreeQuarters = 270, kFullTurn = 360;
constexpr float kSnapRate = 10, kSnapped = 0.1f, kTolerance = 2;
constexpr float kRestingVolume = 0.1f;

void SignalWrongMove() {
  Puzzle::PlaySound(SoundItem::Negative_Gameplay);
  TellCat(&CatController::NegativeAction);
  VibrationController::PopVibration();
}

}  // namespace

REGISTER_CLASS(KormiloPuzzleController8_5, MiniGameInputController);

void KormiloPuzzleController8_5::Describe(ClassInfo<KormiloPuzzleController8_5>& info) {
  using Self = KormiloPuzzleController8_5;
  info.Field("objectToRotate", &Self::objectToRotate)
      .Field("miniGame", &Self::miniGame)
      .Field("volumeFactor", &Self::volumeFactor)
      .Field("strike720", &Self::strike720)
      .Field("strike180", &Self::strike180)
      .Field("strike540", &Self::strike540);
}

void KormiloPuzzleController8_5::OnEnable() {
  MiniGameInputController::OnEnable();
  ReactionController::instance->hint.Add(this, &KormiloPuzzleController8_5::ListenForReactions);
}

void KormiloPuzzleController8_5::OnDisable() {
  if (ReactionController::instance) ReactionController::instance->hint.Remove(this);
  MiniGameInputController::OnDisable();
}

void KormiloPuzzleController8_5::ListenForReactions(const std::string& reactionId, CompletionType /*type*/) {
  if (reactionId == "poklopacClicked") SignalWrongMove();
}

void KormiloPuzzleController8_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (hitObject.Object() != objectToRotate || moveToClosestAngle) return;
  startRotation = objectToRotate->LocalAngle();
  Log::Info("startRotation: {}", startRotation);
  startedRotating = true;
  turn.Begin(objectToRotate, position);
}

void KormiloPuzzleController8_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (startedRotating) turn.Follow(position);
}

void KormiloPuzzleController8_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (!std::exchange(startedRotating, false)) return;
  // An angle of 350 gives index 6 and so a target of 360, which lets Snap finish forwards instead
  // of sweeping back to 0.
  closestIndex = RoundToInt(objectToRotate->LocalAngle() / kNotch);
  moveToClosestAngle = true;
}

void KormiloPuzzleController8_5::OnFrame() {
  if (startedRotating) {
    // The change has to be measured before Creak overwrites lastRotation. With the default factor,
    // two degrees in a frame aim at 0.2 * 2 + 0.1 = 0.5.
    Creak(volumeFactor * std::abs(lastRotation - objectToRotate->LocalAngle()) + kRestingVolume);
    CountHalfTurns();
  }
  if (moveToClosestAngle) Snap();
}

void KormiloPuzzleController8_5::Creak(float targetVolume) {
  currentVolume = Lerp(currentVolume, targetVolume, Clock::Delta());
  Puzzle::SetVolume(SoundItem::Wheel_Move_Loop, currentVolume);
  lastRotation = objectToRotate->LocalAngle();
}

// Books a half turn when the wheel crosses 90 or 270 and reads the sense from where it arrives:
// coming from the top, 100 means +180 and 260 means -180. This holds as long as a frame moves it
// by less than 90 degrees. Both limits lie halfway between notches, so the snap moves away from
// them and isOnTop stays right for the next drag.
void KormiloPuzzleController8_5::CountHalfTurns() {
  const float angle = objectToRotate->LocalAngle();
  if (isOnTop && angle > kQuarterTurn && angle < kThreeQuarters) {
    isOnTop = false;
    currentDelta += angle > kHalfTurn ? -kHalfTurn : kHalfTurn;
  } else if (!isOnTop && (angle < kQuarterTurn || angle > kThreeQuarters)) {
    isOnTop = true;
    currentDelta += angle < kQuarterTurn ? -kHalfTurn : kHalfTurn;
  }
}

void KormiloPuzzleController8_5::Snap() {
  const auto notch = static_cast<float>(kNotch * closestIndex);
  objectToRotate->SetLocalAngle(Lerp(objectToRotate->LocalAngle(), notch, kSnapRate * Clock::Delta()));
  // Lets the creak die away and keeps lastRotation in step, so that the next drag does not begin
  // with a jump in volume.
  Creak(0);
  if (std::abs(AngleDelta(objectToRotate->LocalAngle(), notch)) >= kSnapped) return;
  Puzzle::SetVolume(SoundItem::Wheel_Move_Loop, 0);
  moveToClosestAngle = false;
  Checkprogress();
}

void KormiloPuzzleController8_5::Checkprogress() {
  Log::Info("currentDelta: {}", currentDelta);
  Log::Info("startRotation: {}", startRotation);
  if (turnsDone < kTurns.size()) {
    if (WasTurnedBy(kTurns[turnsDone])) {
      AcceptTurn();
    } else {
      if (std::exchange(turnsDone, 0) > 0) Log::Info("vrati na pocetak");
      SignalWrongMove();
    }
  }
  const std::array strikes = {strike720, strike180, strike540};
  for (size_t i = 0; i < strikes.size(); ++i) strikes[i]->SetActive(i < turnsDone);
  currentDelta = 0;
}

// The count alone is coarse: a drag from 0 to 100 books 180 but snaps to 120, and the miss of 60
// rejects it. The sign of the remainder can be dropped because half a turn either way ends in the
// same place. A start at 359.95 that ends at 0 misses a whole number of turns by 359.95, so values
// near 360 pass as well.
bool KormiloPuzzleController8_5::WasTurnedBy(int degrees) const {
  const int notch = kNotch * closestIndex % kFullTurn;
  Log::Info("currentRoundRotation: {}", notch);
  const float miss = std::abs(std::fmod(notch - startRotation - std::abs(degrees % kFullTurn), float{kFullTurn}));
  if (turnsDone > 0) Log::Info("abs: {}", miss);
  return currentDelta == degrees && (miss < kTolerance || miss > kFullTurn - kTolerance);
}

void KormiloPuzzleController8_5::AcceptTurn() {
  Log::Info("{}", turnsDone == 0 ? "completed720clockwise" : "completed180clockwise");
  ++turnsDone;
  Puzzle::Simulate("KormiloCorrect");
  if (turnsDone < kTurns.size()) return;
  Log::Info("GAMEFINISHED");
  ReportCompleted();
  Finished();
}

void KormiloPuzzleController8_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  Finished();
}

void KormiloPuzzleController8_5::Finished() { MinigameController::instance->Finish(miniGame); }

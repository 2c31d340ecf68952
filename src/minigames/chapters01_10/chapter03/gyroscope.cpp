/*
 * Turns three rings by dragging and settles each on one of eight stops, 45 degrees apart. The
 * controller ends a ring's glide when it is grabbed, turns it while it is held, and on release
 * lets it pick its stop, which has to happen before the stops are compared. The ring then glides
 * there in its own OnFrame. The win is therefore decided by the chosen stops, not by where the
 * rings are at that moment.
 */
#include "minigames/chapters01_10/chapter03/gyroscope.h"

#include "engine/assets/describe.h"
#include "minigames/chapters01_10/chapter03/turning.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {
constexpr int kStops = 8;
constexpr float kStopDegrees = 360.0f / kStops;
/// Degrees a frame at which a ring is loudest.
constexpr float kFullVolumeTurn = 5;

struct RingVoice {
  const char* reactionId;
  SoundItem sound;
};
// In the order of the controller's rings, since the held ring's index picks its voice.
constexpr std::array<RingVoice, 3> kVoices = {{{"FirstRing", SoundItem::SkyRoom_Minigame5_Turn_Inner},
                                               {"SecondRing", SoundItem::SkyRoom_Minigame5_Turn_Middle},
                                               {"ThirdRing", SoundItem::SkyRoom_Minigame5_Turn_Outer}}};
}  // namespace

REGISTER_CLASS(PrstenRotate_3_5, Component);
REGISTER_CLASS(PrstenRotateController_3_5, MiniGameInputController);

void PrstenRotate_3_5::Describe(ClassInfo<PrstenRotate_3_5>& info) {
  info.Field("numbers", &PrstenRotate_3_5::numbers).Field("rotateSpeed", &PrstenRotate_3_5::rotateSpeed);
}

void PrstenRotate_3_5::OnFrame() {
  if (!rotateToClosestPoint) return;
  // Each frame covers a share of the remaining turn, so the steps shrink. Once the rest is no
  // longer noticeable, the final TurnTo lands exactly on the stop.
  TurnTo(LerpAngle(object->Angle(), closestAngle, rotateSpeed * Clock::Delta()));
  if (NoticeableTurn(object->Angle(), closestAngle) > 0) return;
  Log::Info("movingDone!");
  SetRotateToClosestPoint(false);
  TurnTo(closestAngle);
}

// Stops run from 45 to 360, so the upright one is 360 and not 0.
float PrstenRotate_3_5::getAngle(int index) { return (index + 1) * kStopDegrees; }

void PrstenRotate_3_5::MoveToClosestAngle() {
  rotateToClosestPoint = false;
  for (int stop = 0; stop < kStops; ++stop) {
    // At 100 degrees the stop at 90 is 10 away, under the limit of 22.5, and is taken; the one at
    // 135 is 35 away.
    if (std::abs(AngleDelta(object->Angle(), getAngle(stop))) >= kStopDegrees / 2) continue;
    closestAngle = getAngle(stop);
    return SetRotateToClosestPoint(true);
  }
}

// Changes the glide together with the controller's block on input, so the two stay in step.
// Without a controller only the flag changes.
void PrstenRotate_3_5::SetRotateToClosestPoint(bool gliding) {
  rotateToClosestPoint = gliding;
  if (!PrstenRotateController_3_5::instance) return;
  if (gliding) {
    PrstenRotateController_3_5::instance->BlockAnimation("rotate");
  } else {
    PrstenRotateController_3_5::instance->UnblockAnimation("rotate");
  }
}

void PrstenRotate_3_5::TurnTo(float angle) {
  object->SetAngle(angle);
  MoveNumbers();
}

void PrstenRotate_3_5::MoveNumbers() const {
  // Cancels the ring's own turn: at 90 degrees a number gets -90 and stays upright.
  for (const auto number : numbers) number->SetLocalAngle(-object->Angle());
}

void PrstenRotateController_3_5::Describe(ClassInfo<PrstenRotateController_3_5>& info) {
  info.Field("rings", &PrstenRotateController_3_5::rings);
}

void PrstenRotateController_3_5::Validate() {
  if (rings.size() != kVoices.size()) throw ContentError("a gyroscope takes three rings");
}

size_t PrstenRotateController_3_5::HeldIndex() const {
  const Ref<PrstenRotate_3_5> held = tempRotatePuzzlePiece;
  // A ring that is not found gives the size of the list, 3, which the callers reject by their test
  // against kVoices.size().
  return std::ranges::find(rings, held) - rings.begin();
}

void PrstenRotateController_3_5::Pressed(Vec3 position, RayHit hitObject) {
  MiniGameInputController::Pressed(position, hitObject);
  if (finished || !tempRotatePuzzlePiece.Take(hitObject, *this)) return;
  tempRotatePuzzlePiece->SetRotateToClosestPoint(false);
  turn.Begin(tempRotatePuzzlePiece->object, position);
  if (const size_t ring = HeldIndex(); ring < kVoices.size()) Puzzle::React(kVoices[ring].reactionId);
}

void PrstenRotateController_3_5::Holding(Vec3 position) {
  MiniGameInputController::Holding(position);
  if (finished || !tempRotatePuzzlePiece) return;
  const float angle = turn.Target(position);
  // Measured before TurnTo, or the difference would be gone. A turn of 2.5 degrees gives volume
  // 0.5.
  const float turned = NoticeableTurn(tempRotatePuzzlePiece->object->Angle(), angle);
  tempRotatePuzzlePiece->TurnTo(angle);
  if (const size_t ring = HeldIndex(); ring < kVoices.size()) {
    Puzzle::SetVolume(kVoices[ring].sound, turned / kFullVolumeTurn);
  }
}

void PrstenRotateController_3_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  MiniGameInputController::Released(position, isClick, releasedObject);
  if (finished) return;
  if (const auto ring = tempRotatePuzzlePiece.LetGo()) {
    ring->MoveToClosestAngle();
    CheckFinish();
  }
  for (const RingVoice& voice : kVoices) Puzzle::SetVolume(voice.sound, 0);
}

// A shared stop is enough, whichever it is: 90, 90 and 90 win, 90, 90 and 135 do not.
void PrstenRotateController_3_5::CheckFinish() {
  for (const auto ring : rings) {
    if (ring->getClosestAngle() != rings.front()->getClosestAngle()) return;
  }
  ReportCompleted();
  Finish();
}

void PrstenRotateController_3_5::MiniGameSkipped(const std::string& miniGameId) {
  MiniGameInputController::MiniGameSkipped(miniGameId);
  for (const auto ring : rings) {
    // A ring that still glides would leave the others again.
    ring->SetRotateToClosestPoint(false);
    ring->TurnTo(0);
  }
  Finish();
}

void PrstenRotateController_3_5::Finish() {
  finished = true;
  Puzzle::Finish();
  Log::Info("<color=green>Finished!</color>");
}

/*
 * Runs two locks on the shared dial hands. A controller takes the hand under the finger at the
 * press, passes it the finger's moves and lets go at the release, where the hand starts a step for
 * a tap or a glide to the closest mark for a drag. The landing comes back through Landed() and,
 * once the hands are right, Solved(). The clock lock brackets its moves with named animation
 * blocks; the knob lock drives the volume of a looping sound and finishes after a short delay.
 */
#include "minigames/framework/keypads/dial_locks.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"
#include "ui/sound/sound_item.h"

namespace {

constexpr float kClockMarks[] = {0, -59, -120, -182, -242, -303};
constexpr float kClockSeconds = 0.08f;

constexpr float kKnobMarks[] = {0, -32.5f, -72.4f, -111.26f, -146.93f, -182.37f, -216.39f, -252.79f, -290.77f, -327.2f};
constexpr float kKnobSeconds = 0.3f;
constexpr float kKnobFinishDelay = 0.5f;
constexpr int kRaisedLookChild = 1;
constexpr float kLoudestGrind = 0.4f;
/// The share of the way to a new volume that a second would cover.
constexpr float kGrindResponse = 3;

void SetGrindVolume(float volume) { Puzzle::SetVolume(SoundItem::Desert_10_4_Rotate_small_loop, volume); }

}  // namespace

REGISTER_CLASS(KazaljkeKeypadRotate_3_3, DialHand);
REGISTER_CLASS(KazaljkeKeypad_3_3, DialKeypad);
REGISTER_CLASS(RoundButton2_5, DialHand);
REGISTER_CLASS(BoxMiniGameController2_5, DialKeypad);

KazaljkeKeypadRotate_3_3::KazaljkeKeypadRotate_3_3() : DialHand(kClockMarks, kClockSeconds) {}

DialKeypad& KazaljkeKeypadRotate_3_3::Keypad() const { return *KazaljkeKeypad_3_3::instance; }

void KazaljkeKeypadRotate_3_3::MouseDown(Vec3 position) {
  if (IsHeldByHint()) return;
  Keypad().BlockAnimation("pressRotate");
  Grab(position);
}

void KazaljkeKeypadRotate_3_3::Holding(Vec3 position) {
  if (!IsHeldByHint() && FollowsFinger()) Follow(position);
}

void KazaljkeKeypadRotate_3_3::MouseUp(bool isClick) {
  // Lifted before the hint check, so that a release which the hint holds back doesn't leave this
  // block standing.
  Keypad().UnblockAnimation("pressRotate");
  if (DefersToHint()) return;
  if (isClick) {
    Move("Rotate", Rotate());
  } else if (enableFingerRotation) {
    Move("RotateToClosest", RotateToClosest());
  }
}

void KazaljkeKeypadRotate_3_3::Move(const char* name, Routine move) {
  Puzzle::React("keypadClick");
  // Landed() is given no name, so it is kept here to lift the same block, also when hiding cuts
  // the move short.
  moveName = name;
  Keypad().BlockAnimation(name);
  Run(name, std::move(move));
}

void KazaljkeKeypad_3_3::Pressed(Vec3 position, RayHit hitObject) {
  DialKeypad::Pressed(position, hitObject);
  if (!finished && tempBlock.Take(hitObject, *this)) tempBlock->MouseDown(position);
}

void KazaljkeKeypad_3_3::Holding(Vec3 position) {
  DialKeypad::Holding(position);
  if (finished) return;
  if (tempBlock) tempBlock->Holding(position);
  UnblockAnimation("press");
}

void KazaljkeKeypad_3_3::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  DialKeypad::Released(position, isClick, releasedObject);
  if (const Ref<DialHand> hand = tempBlock.LetGo(); hand && !finished) hand->MouseUp(isClick);
}

void KazaljkeKeypad_3_3::Finish(Ref<MinigameObject> minigame) {
  // A hand that the finish hid in mid-move still lands, and asks again.
  if (std::exchange(finished, true)) return;
  Puzzle::Finish(minigame);
}

void RoundButton2_5::Describe(ClassInfo<RoundButton2_5>& info) {
  info.Field("speedConst", &RoundButton2_5::speedConst);
}

RoundButton2_5::RoundButton2_5() : DialHand(kKnobMarks, kKnobSeconds) {}

DialKeypad& RoundButton2_5::Keypad() const { return *BoxMiniGameController2_5::instance; }

void RoundButton2_5::OnStart() {
  if (Correct()) SetGrindVolume(0);
  DialHand::OnStart();
}

void RoundButton2_5::OnDisable() {
  DialHand::OnDisable();
  // The landing of a knob hidden in mid-move comes a frame later, so the loop is silenced here at
  // once.
  SetGrindVolume(0);
}

void RoundButton2_5::MouseDown(Vec3 position) {
  if (!Puzzle::Current()) return;
  if (IsHeldByHint()) return SetGrindVolume(0);
  object->Child(kRaisedLookChild)->SetActive(false);
  Grab(position);
  // Starting from 0 instead would make the first frame look like a huge jump and grind at full
  // volume.
  previousMag = SquaredLength(position);
  previousTarget = 0;
}

void RoundButton2_5::Holding(Vec3 position) {
  if (IsHeldByHint()) {
    SetGrindVolume(0);
    SetTruePosition();
  } else if (FollowsFinger()) {
    Grind(position);
    Follow(position);
  }
}

// The measure is the change in squared distance from the screen's origin, not true speed. Going
// from x 500 to 501 adds 1001, which the default `speedConst` turns into 0.1; going to 510 adds
// 10100, and 1.01 is cut to 0.4. A finger circling the origin makes no sound.
void RoundButton2_5::Grind(Vec3 position) {
  const float magnitude = SquaredLength(position);
  const float target = Clamp(speedConst * std::abs(magnitude - previousMag), 0, kLoudestGrind);
  // In a frame of 1/60 second the share is 0.05, so from 0.2 towards 0.4 it sets 0.21. The next
  // frame starts from the target, 0.4, not from the volume set.
  SetGrindVolume(Lerp(previousTarget, target, kGrindResponse * Clock::Delta()));
  previousTarget = target;
  previousMag = magnitude;
}

void RoundButton2_5::MouseUp(bool isClick) {
  if (!Puzzle::Current()) return;
  if (DefersToHint()) return SetGrindVolume(0);
  Log::Info("index: {}    currentValue: {}", finishIndex, currentIndex);
  object->Child(kRaisedLookChild)->SetActive(true);
  if (isClick) {
    Run("Rotate", Rotate());
    // IDs count from 0 and these names from 1, so ID 0 sends Click_01.
    Puzzle::Simulate(fmt::format("Click_0{}", ID + 1));
  } else if (enableFingerRotation) {
    Run("RotateToClosest", RotateToClosest());
  }
}

// `previousTarget` stays as the finger left it, so 0.4 fades to 0.2 halfway and to 0 at the end.
void RoundButton2_5::Settling(float t) { SetGrindVolume(previousTarget * (1 - t)); }

void RoundButton2_5::Landed() { SetGrindVolume(0); }

void BoxMiniGameController2_5::Pressed(Vec3 position, RayHit hitObject) {
  DialKeypad::Pressed(position, hitObject);
  if (!tempBlock.Take(hitObject)) return;
  PressKeypad();
  tempBlock->MouseDown(position);
}

void BoxMiniGameController2_5::Holding(Vec3 position) {
  DialKeypad::Holding(position);
  if (tempBlock) tempBlock->Holding(position);
}

void BoxMiniGameController2_5::Released(Vec3 position, bool isClick, RayHit releasedObject) {
  DialKeypad::Released(position, isClick, releasedObject);
  const Ref<DialHand> hand = tempBlock.LetGo();
  if (!hand) return;
  // Reached just when a hand was held, so it answers the PressKeypad() made when that hand was
  // taken.
  ReleaseKeypad(kKeypadLockSeconds);
  hand->MouseUp(isClick);
}

void BoxMiniGameController2_5::MiniGameSkipped(const std::string& /*miniGameId*/) { Puzzle::Finish(); }

void BoxMiniGameController2_5::Solved(Ref<MinigameObject> minigame) {
  // The mini-game is captured now, as another may be current when the delay ends. A skip doesn't
  // wait.
  CallAfter("FinishAndClose", kKnobFinishDelay, [minigame] { Puzzle::Finish(minigame); });
}

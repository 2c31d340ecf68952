/*
 * Shows one clip at a time by writing its number to an integer of the animator, and measures its
 * length with timed routines. A reaction goes through `Play`, which holds the clip and then
 * restarts the idle loop. The routines share `animationInProgress` and `isSleeping`, which
 * together decide whether most reactions may begin. Releasing the left mouse button wakes the cat
 * and restarts the countdown to its next nap.
 */
#include "level/cat/cat_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/input/input.h"

REGISTER_CLASS(CatController, Component);

struct CatClip {
  /// For the log.
  const char* name;
  /// The value of the animator's parameter.
  int index;
  // `Hold` waits this long by the clock and never asks the animator, so a clip of another length
  // needs another number here.
  float seconds;
};

namespace {

constexpr CatClip kWake{"WakeUpCor", 3, 2.8f};
// The name is also that of the routine that puts the cat to sleep, and `WakeUp` stops the routine
// by it.
constexpr CatClip kFallAsleep{"FallASleep", 4, 2.5f};
constexpr CatClip kApplause{"ApplauseCor", 5, 3.3f};
constexpr CatClip kFingerSnap{"FingerSnapCor", 6, 2.95f};
constexpr CatClip kFirstFish{"FishCatch1Cor", 7, 3.8f};
constexpr CatClip kSecondFish{"FishCatch2Cor", 8, 3.8f};
constexpr CatClip kMouse{"MouseCatchCor", 9, 3.8f};
constexpr CatClip kSmile{"SmileCor", 10, 3};
constexpr CatClip kTapped{"CatClickedAnim", 12, 4.66f};
constexpr CatClip kNegative{"NegativeCor", 15, 1.8f};
constexpr int kSleepingIndex = 2;

struct Idle {
  int index;
  /// After its busy beginning, in which the cat does not react.
  float restSeconds;
};
constexpr Idle kMainIdle{11, 2}, kFirstIdleVariant{0, 4.66f}, kSecondIdleVariant{1, 7.33f};
constexpr float kIdleBusySeconds = 2;
constexpr int kMainIdlePercent = 80, kIdleVariantPercent = 10;

constexpr const char* kIdleRoutine = "ReturnToIdleCor";
constexpr const char* kSleepCall = "Sleep";
constexpr int kApplauseForSmilePercent = 30;
constexpr float kSleepAfterSeconds = 20;
constexpr float kSettleIntoSleepSeconds = 3;
constexpr float kBetweenNegativesSeconds = 5;
constexpr float kBetweenTapsSeconds = 10;

}  // namespace

void CatController::Describe(ClassInfo<CatController>& info) {
  info.Field("catAnimator", &CatController::catAnimator).Field("animatorParameter", &CatController::animatorParameter);
  info.Operation("CatClicked", &CatController::CatClicked)
      .Operation("Applause", &CatController::Applause)
      .Operation("FingerSnap", &CatController::FingerSnap)
      .Operation("Smile", &CatController::Smile)
      .Operation("Negative", &CatController::Negative)
      .Operation("NegativeAction", &CatController::NegativeAction)
      .Operation("FishCatch", &CatController::FishCatch)
      .Operation("FishCatch1", &CatController::FishCatch1)
      .Operation("FishCatch2", &CatController::FishCatch2)
      .Operation("MouseCatch", &CatController::MouseCatch)
      .Operation("ReturnToIdle", &CatController::ReturnToIdle)
      .Operation("CheckSleep", &CatController::CheckSleep)
      .Operation("Sleep", &CatController::Sleep)
      .Operation("WakeUp", &CatController::WakeUp);
}

void CatController::OnCreate() {
  instance = this;
  CheckSleep();
  ReturnToIdle();
}

void CatController::OnFrame() {
  if (Input::WentUp(MouseButton::Left)) CheckSleep();
}

void CatController::Applause() { PlayInsteadOfIdle(kApplause); }

void CatController::FingerSnap() { PlayInsteadOfIdle(kFingerSnap); }

void CatController::FishCatch() {
  if (IsFree()) PlayInsteadOfIdle(Rng().Range(0, 100) < 50 ? kFirstFish : kSecondFish);
}

void CatController::Smile() {
  if (IsFree()) Run(Play(Rng().Range(0, 100) < kApplauseForSmilePercent ? kApplause : kSmile));
}

void CatController::Negative() {
  Log::Info("cat Negative");
  if (IsFree()) Run(Play(kNegative));
}

void CatController::NegativeAction() {
  Log::Info("cat NegativeAction");
  // The field starts at -5, so a call 0.1 seconds after the clock's zero gives 5.1 and passes. A
  // second call 3 seconds later gives 3 and is dropped.
  if (Clock::Real() - timeOfNegative <= kBetweenNegativesSeconds) return;
  timeOfNegative = Clock::Real();
  Negative();
}

void CatController::FishCatch1() { PlayInsteadOfAll(kFirstFish); }

void CatController::FishCatch2() { Run(Play(kSecondFish)); }

void CatController::MouseCatch() { PlayInsteadOfAll(kMouse); }

void CatController::CatClicked() {
  Log::Info("CatClicked");
  if (canClickCat && !animationInProgress) Run(CatClickedAnim());
}

// The tap's clip takes 4.66 seconds and the pause 10, so the next tap counts 14.66 seconds after
// this one.
Routine CatController::CatClickedAnim() {
  canClickCat = false;
  co_await Play(kTapped);
  co_await Seconds(kBetweenTapsSeconds);
  canClickCat = true;
}

void CatController::CheckSleep() {
  // Otherwise the earlier countdown would run on: a release at 15 seconds has to move the nap from
  // 20 to 35.
  CancelCall(kSleepCall);
  CallAfter(kSleepCall, kSleepAfterSeconds, &CatController::Sleep);
  WakeUp();
}

void CatController::Sleep() {
  if (!IsFree()) return;
  isSleeping = true;
  // Falling asleep clears `animationInProgress` after 2.5 + 3 = 5.5 seconds, while the second idle
  // variant rests for 7.33. An idle loop left running could then find the flag clear and begin a
  // new cycle on a sleeping cat.
  StopRoutine(kIdleRoutine);
  Run(kFallAsleep.name, FallASleep());
}

Routine CatController::FallASleep() {
  co_await Hold(kFallAsleep);
  Show(kSleepingIndex);
  co_await Seconds(kSettleIntoSleepSeconds);
  animationInProgress = false;
}

void CatController::WakeUp() {
  if (!std::exchange(isSleeping, false)) return;
  // A cat that is only dozing off would otherwise lie down in the middle of waking.
  StopRoutine(kFallAsleep.name);
  Run(Play(kWake));
}

void CatController::ReturnToIdle() {
  StopRoutine(kIdleRoutine);
  Run(kIdleRoutine, ReturnToIdleCor());
}

Routine CatController::ReturnToIdleCor() {
  // A clip that has begun in the meantime returns to idle by itself.
  do {
    // With the limits at 80 and 80 + 10 = 90, a roll of 50 gives the main idle, 85 the first
    // variant and 95 the second.
    const int roll = Rng().Range(0, 100);
    const Idle& variant = roll < kMainIdlePercent + kIdleVariantPercent ? kFirstIdleVariant : kSecondIdleVariant;
    const Idle& idle = roll < kMainIdlePercent ? kMainIdle : variant;
    animationInProgress = true;
    Show(idle.index);
    co_await Seconds(kIdleBusySeconds);
    animationInProgress = false;
    co_await Seconds(idle.restSeconds);
  } while (!animationInProgress);
}

void CatController::PlayInsteadOfIdle(const CatClip& clip) {
  if (!IsFree()) return;
  StopRoutine(kIdleRoutine);
  Run(Play(clip));
}

void CatController::PlayInsteadOfAll(const CatClip& clip) {
  StopAllRoutines();
  // The routine that would have allowed the next tap is among them.
  canClickCat = true;
  Run(Play(clip));
}

// Takes the clip by value, so that the coroutine keeps its own copy across the waits.
Routine CatController::Play(CatClip clip) {
  co_await Hold(clip);
  ReturnToIdle();
}

// Leaves `animationInProgress` set, for the caller to clear. After `Play` the idle loop does so
// when its busy part ends, so a smile of 3 seconds keeps the cat busy for 3 + 2 = 5.
Routine CatController::Hold(CatClip clip) {
  Log::Info("{}", clip.name);
  animationInProgress = true;
  Show(clip.index);
  co_await Seconds(clip.seconds);
}

void CatController::Show(int clipIndex) { catAnimator->SetInt(animatorParameter, clipIndex); }

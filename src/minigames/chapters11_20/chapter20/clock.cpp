/*
 * Turns two clock hands through a list of angle pairs, one pair per run of PlayAnimationLoop,
 * which starts the next run itself after a pause. No turn starts until SetKazaljkeActive sets
 * kazaljkeActive, and OnEnable uses that flag to start the loop again. The step is kept in
 * currentState, outside the routine, so a new run knows which pair comes next.
 */
#include "minigames/chapters11_20/chapter20/clock.h"

#include "engine/assets/describe.h"
#include "minigames/framework/mechanics/puzzle.h"

REGISTER_CLASS(KazaljkeAnimation_20_5, Component);

void KazaljkeAnimation_20_5::Describe(ClassInfo<KazaljkeAnimation_20_5>& info) {
  info.Field("velikaKazaljka", &KazaljkeAnimation_20_5::velikaKazaljka)
      .Field("malaKazaljka", &KazaljkeAnimation_20_5::malaKazaljka)
      .Field("velikaKazaljkaAngles", &KazaljkeAnimation_20_5::velikaKazaljkaAngles)
      .Field("malaKazaljkaAngles", &KazaljkeAnimation_20_5::malaKazaljkaAngles)
      .Field("time", &KazaljkeAnimation_20_5::time)
      .Field("delay", &KazaljkeAnimation_20_5::delay)
      .Operation("SetKazaljkeActive", &KazaljkeAnimation_20_5::SetKazaljkeActive);
}

void KazaljkeAnimation_20_5::Validate() {
  if (!velikaKazaljka || !malaKazaljka) throw ContentError("the clock needs both hands");
  if (velikaKazaljkaAngles.empty()) throw ContentError("the clock needs at least one pair of angles");
  // The step index runs over the big hand's list, so a shorter small list would be read past its
  // end; extra small angles are never used.
  if (malaKazaljkaAngles.size() < velikaKazaljkaAngles.size()) {
    throw ContentError("the small hand needs an angle for each of the big hand's");
  }
}

void KazaljkeAnimation_20_5::OnEnable() {
  if (!kazaljkeActive) return;
  tempCor.Stop();
  tempCor = Run(PlayAnimationLoop());
}

void KazaljkeAnimation_20_5::SetKazaljkeActive() {
  kazaljkeActive = true;
  tempCor = Run(PlayAnimationLoop());
}

Routine KazaljkeAnimation_20_5::PlayAnimationLoop() {
  lerpValue = 0;
  const Quat bigTarget = RotationOf(Vec3(0, 0, velikaKazaljkaAngles[currentState]));
  const Quat smallTarget = RotationOf(Vec3(0, 0, malaKazaljkaAngles[currentState]));
  const Quat bigStart = velikaKazaljka->Rotation();
  const Quat smallStart = malaKazaljka->Rotation();
  Puzzle::React("clockTurn");
  while (lerpValue <= time) {
    const float t = Clamp01(lerpValue / time);
    velikaKazaljka->SetRotation(Slerp(bigStart, bigTarget, t));
    malaKazaljka->SetRotation(Slerp(smallStart, smallTarget, t));
    lerpValue += static_cast<float>(Clock::Delta());
    co_await NextFrame();
  }
  // The loop seldom ends on exactly t = 1: with a time of 0.5, a frame at 0.48 gives t = 0.96 and
  // the next at 0.52 leaves the loop, so the last bit is made up here.
  velikaKazaljka->SetRotation(bigTarget);
  malaKazaljka->SetRotation(smallTarget);
  // The step moves on only after a whole turn, so a turn cut short leaves it at the same pair.
  // With three pairs it runs 0, 1, 2, 0.
  currentState = (currentState + 1) % std::ssize(velikaKazaljkaAngles);
  co_await Seconds(delay);
  Run(PlayAnimationLoop());
}

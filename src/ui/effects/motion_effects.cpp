/*
 * Changes the pace of particles, turns an object, and starts skeleton animations from animator
 * states. The first runs as a routine on request, the second works in each frame, and the third
 * waits for an event it subscribes to on creation.
 */
#include "ui/effects/motion_effects.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/describe.h"
#include "engine/render/particles.h"

REGISTER_CLASS(ParticleSpeedChange, Component);

void ParticleSpeedChange::Describe(ClassInfo<ParticleSpeedChange>& info) {
  info.Field("newSpeed", &ParticleSpeedChange::newSpeed).Field("time", &ParticleSpeedChange::time);
  info.Operation("ChangeSpeed", &ParticleSpeedChange::ChangeSpeed);
}

Routine ParticleSpeedChange::Ramp() {
  const Ref<Particles> particles = Get<Particles>();
  // The starting pace is read once; reading it inside the step would blend from a value that the
  // step itself has just changed. From 1 to 3, the halfway pace is 2.
  const float from = particles->simulationSpeed;
  co_await Over(time, [&](float t) { particles->simulationSpeed = Lerp(from, newSpeed, t); });
}

REGISTER_CLASS(ParticleScript05, Component);

void ParticleScript05::Describe(ClassInfo<ParticleScript05>& info) { info.Field("speed", &ParticleScript05::speed); }

// Scaling by the frame time keeps the turn independent of the frame rate: a speed of 90 turns the
// object 180 degrees in two seconds.
void ParticleScript05::OnFrame() { object->SetLocalAngles(object->LocalAngles() + speed * Clock::Delta()); }

REGISTER_CLASS(CatSpinState, Component);

void CatSpinState::Describe(ClassInfo<CatSpinState>& info) {
  info.Field("state", &CatSpinState::state)
      .Field("animationName", &CatSpinState::animationName)
      .Field("speed", &CatSpinState::speed)
      .Field("loop", &CatSpinState::loop);
}

void CatSpinState::OnCreate() {
  Get<Animator>()->stateEntered.Add(this, [this](const std::string& entered) {
    // The pace is set on the animation just started on track 0, not on the skeleton as a whole.
    if (entered == state) Get<Skeleton>()->SetAnimation(0, animationName, loop).timeScale = speed;
  });
}

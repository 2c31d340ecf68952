/*
 * Turns a piece by the finger's angle, either freely with a running net turn or clockwise only in
 * limited steps. `Begin` must come before `Follow`, as it sets the piece and the reference angle.
 */
#include "minigames/framework/mechanics/dial.h"

void FingerDial::Begin(Ref<SceneObject> turned, Vec3 screenPosition) {
  dial = turned;
  turn.Begin(turned, screenPosition);
  net = 0;
}

void FingerDial::Follow(Vec3 screenPosition) {
  constexpr float kAcrossZero = 180;
  const float before = WrapAngle(dial->Angle());
  dial->SetAngle(turn.Target(screenPosition));
  const float change = WrapAngle(dial->Angle()) - before;
  // From 350 to 10 the change reads -340 and is left out, so `net` lacks those 20 degrees.
  if (std::abs(change) < kAcrossZero) net += change;
}

bool FingerDial::SnapTo(float stop, float tolerance) const {
  const float angle = WrapAngle(dial->Angle());
  if (angle < stop - tolerance || angle > stop + tolerance) return false;
  dial->SetAngle(stop);
  return true;
}

void Ratchet::Begin(Ref<SceneObject> crank, Vec3 screenPosition) {
  piece = crank;
  turn.Begin(crank, screenPosition);
  last = turn.FingerAngle(screenPosition);
}

float Ratchet::Follow(Vec3 screenPosition, float maxStep) {
  const float now = turn.FingerAngle(screenPosition);
  // The reference moves on even when the step is cut, so the excess is dropped and not made up
  // later.
  const float step = ClockwiseStep(std::exchange(last, now), now, maxStep);
  if (step > 0) piece->Turn(-step);
  return step;
}

// From 10 to 350 the difference -340 wraps to 20, clockwise; from 350 to 10 it is 340, which
// becomes -20.
float Ratchet::ClockwiseStep(float before, float now, float maxStep) {
  float way = WrapAngle(before - now);
  if (way > 180) way -= 360;
  return Clamp(way, -maxStep, maxStep);
}

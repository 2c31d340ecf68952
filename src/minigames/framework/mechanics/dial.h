// Two ways for a finger to turn a piece round its centre. A dial follows the finger and is stopped at numbers, as on a
// padlock; a crank clicks round clockwise only, a little at a time.
#pragma once

#include "minigames/framework/mechanics/finger.h"

/// The dial keeps the angle that it had to the finger at the press, and counts how far it went round since.
class FingerDial {
 public:
  void Begin(Ref<SceneObject> turned, Vec3 screenPosition);
  /// Turns it, and adds the change to `NetTurn`. A change of 180 degrees or more, as one across 0 reads, counts
  /// nothing.
  void Follow(Vec3 screenPosition);
  /// Since the press: positive when it went anticlockwise on the whole.
  float NetTurn() const { return net; }
  /// When the dial's angle in 0..360 lies within `tolerance` of `stop`, with no wrapping at 360, sets it there.
  bool SnapTo(float stop, float tolerance) const;

 private:
  Ref<SceneObject> dial;
  FingerTurn turn;
  float net = 0;
};

/// A crank that the finger drives clockwise: it turns about its own z by as far as the finger went clockwise round
/// it since the last call, at most `maxStep`; the finger going back turns nothing but moves the reference on.
class Ratchet {
 public:
  void Begin(Ref<SceneObject> crank, Vec3 screenPosition);
  /// The step of this event, cut to `maxStep` each way; the crank turns by it only when it is above 0, and a step back
  /// against the ratchet is returned as it was.
  float Follow(Vec3 screenPosition, float maxStep);

  /// The rule: the clockwise way from `before` to `now`, in -180..180 with 180 counted clockwise, cut to `maxStep`
  /// each way. The crank takes it only when it is above 0.
  static float ClockwiseStep(float before, float now, float maxStep);

 private:
  Ref<SceneObject> piece;
  FingerTurn turn;
  float last = 0;
};

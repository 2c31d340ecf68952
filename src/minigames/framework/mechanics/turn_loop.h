// A loop sound that follows a turning piece: each step sets its volume from how far the piece turned since the last.
// Content starts and stops the loop; this only sets how loud it is.
#pragma once

#include "engine/core/component.h"

enum class SoundItem : int;

class TurnLoop {
 public:
  /// The volume is the degrees turned in one step, divided by `degreesPerVolume`.
  TurnLoop(SoundItem sound, float degreesPerVolume) : loop(sound), divisor(degreesPerVolume) {}

  /// From the rotation that the piece has now.
  void Begin(Quat rotation) { last = rotation; }
  /// Sets the volume from the turn since `Begin` or the last call.
  void Follow(Quat rotation);
  void Silence() const;

 private:
  SoundItem loop;
  float divisor;
  Quat last{1, 0, 0, 0};
};

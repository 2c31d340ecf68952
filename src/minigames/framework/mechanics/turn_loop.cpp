/*
 * Turns the angle between successive rotations into a loop's volume: 6 degrees with a divisor of
 * 12 give 0.5.
 */
#include "minigames/framework/mechanics/turn_loop.h"

#include "minigames/framework/mechanics/puzzle.h"

void TurnLoop::Follow(Quat rotation) {
  Puzzle::SetVolume(loop, AngleBetween(std::exchange(last, rotation), rotation) / divisor);
}

void TurnLoop::Silence() const { Puzzle::SetVolume(loop, 0); }

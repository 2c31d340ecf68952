// ClipPlayer: the playhead of an animator. It poses the scene by the current state and smooths the way to the next.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/state_machine.h"

class ClipPlayer {
 public:
  explicit ClipPlayer(StateMachine bound) : machine(std::move(bound)) {}

  /// What the state before was still moving, and this one does not, goes to where that one would have left it.
  void Enter(size_t state, float fromFraction, float blend);
  /// Plays on and poses the scene. The clip's switches and calls may do anything to the animator meanwhile.
  void Advance(float seconds, const AnimatorParameters& parameters);
  /// Puts all that it has touched back as authored.
  void ReturnToRest();

  const StateMachine& Machine() const { return machine; }
  std::optional<size_t> Current() const { return current; }
  bool HasEnded() const { return ended; }
  /// The state that is due, once the current one has ended.
  std::optional<size_t> Successor() const;
  bool IsMoving() const { return !ended || blendLeft > 0; }

 private:
  struct Leftover {
    size_t channel;
    float from, to;
  };

  void Settle(const AnimatorState& left, const AnimatorState& next);
  void Pose(const AnimatorState& state);
  void RunCues(const AnimatorState& state, float upTo);

  StateMachine machine;
  std::optional<size_t> current;
  float time = 0;
  bool ended = true;
  size_t nextSwitch = 0, nextCall = 0;
  /// Each track's value when the state began.
  std::vector<float> starts;
  std::vector<Leftover> leftovers;
  float blendSeconds = 0, blendLeft = 0;
};

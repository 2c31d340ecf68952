// Timed moves: a piece slides or turns, and ends exactly on its target.
#pragma once

#include "engine/core/component.h"

/// How long a move takes, and how its frames are counted. A plain number of seconds gives the usual rule.
struct Timing {
  enum class Rule {
    /// While the elapsed time is at most the length: show, then add the frame's time. The first frame shows the start.
    AtMost,
    /// The same while it is under the length.
    Under,
    /// While it is under the length: add the frame's time, then show. The first frame has already moved.
    TimeFirst,
  };

  Timing(float length, Rule counting = Rule::AtMost) : seconds(length), rule(counting) {}
  static Timing Under(float length) { return {length, Rule::Under}; }
  static Timing TimeFirst(float length) { return {length, Rule::TimeFirst}; }

  float seconds;
  Rule rule;
};

/// `co_await Timed(0.2f, [&](float t) { ... })` calls in each frame, from this one on, and last with exactly 1.
template <class Apply>
class Timed final : public Wait {
  static_assert(std::is_trivially_copyable_v<Apply>, "capture by reference inside co_await");

 public:
  Timed(Timing length, Apply step) : timing(length), apply(step) {}
  bool await_ready() { return IsOver(); }
  bool IsOver() override {
    const double left = timing.seconds - elapsed;
    if (timing.seconds <= 0 || left < (timing.rule == Timing::Rule::AtMost ? -kTimeSlack : kTimeSlack)) {
      apply(1.0f);
      return true;
    }
    const double before = std::exchange(elapsed, elapsed + Clock::Delta());
    apply(Clamp01(static_cast<float>((timing.rule == Timing::Rule::TimeFirst ? elapsed : before) / timing.seconds)));
    return false;
  }

 private:
  Timing timing;
  Apply apply;
  double elapsed = 0;
};

/// Routines to await or to `Run`. Each reads its start value when it starts.
namespace Moves {

Routine To(Ref<SceneObject> object, Vec3 worldPosition, Timing timing);
Routine ToLocal(Ref<SceneObject> object, Vec3 localPosition, Timing timing);
/// About z, the shorter way round.
Routine TurnTo(Ref<SceneObject> object, float worldAngle, Timing timing);
/// The whole way, also beyond half a turn.
Routine TurnBy(Ref<SceneObject> object, float degrees, Timing timing);

/// A step that grows with the time: in each frame while the time is under `seconds`, at most the share of it that has
/// passed, in units, towards the target. The first frame stays where it is; the end lands exactly.
Routine CappedGlide(Ref<SceneObject> object, Vec3 worldPosition, float seconds);

// At a steady speed. The first step is taken at once, and it ends in the frame after the last.
Routine Glide(Ref<SceneObject> object, Vec3 worldPosition, float unitsPerSecond);

}  // namespace Moves

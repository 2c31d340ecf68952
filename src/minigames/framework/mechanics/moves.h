// Timed moves: a piece slides, turns, grows or changes colour, and ends exactly on its target. Run one under a busy
// name with the controller's `BusyWith`; what follows the `co_await` is its end.
#pragma once

#include "engine/core/component.h"

class Renderer;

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

/// The steps of a turn in fixed steps, for `Moves::TurnInSteps` or a puzzle that turns its own way.
class FixedSteps {
 public:
  /// `step` is the positive length of each but the last.
  FixedSteps(float total, float step) : whole(std::abs(total)), size(step), sign(total < 0 ? -1.0f : 1.0f) {}
  bool Done() const { return done >= whole; }
  /// The next step, with the sign of the total.
  float Next() {
    const float before = std::exchange(done, done + size);
    return sign * (done > whole ? whole - before : size);
  }

 private:
  float whole;
  float size;
  float sign;
  float done = 0;
};

/// Routines to await or to `Run`. Each reads its start value when it starts.
namespace Moves {

Routine To(Ref<SceneObject> object, Vec3 worldPosition, Timing timing);
Routine ToLocal(Ref<SceneObject> object, Vec3 localPosition, Timing timing);
/// About z, the shorter way round, as a blend of two rotations goes: a tile that a tap turns a quarter.
Routine TurnTo(Ref<SceneObject> object, float worldAngle, Timing timing);
/// The whole way, also beyond half a turn.
Routine TurnBy(Ref<SceneObject> object, float degrees, Timing timing);

/// A step that grows with the time: in each frame while the time is under `seconds`, at most the share of it that has
/// passed, in units, towards the target. The first frame stays where it is; the end lands exactly.
Routine CappedGlide(Ref<SceneObject> object, Vec3 worldPosition, float seconds);

/// A box that grows, a button that swells.
Routine ScaleTo(Ref<SceneObject> object, Vec3 localScale, Timing timing);
/// A scale that chases its goal: in each frame while the time is under `seconds`, the blend from where it stands by the
/// share of the time that has passed, so that it starts slow and hurries at the end; then exactly the goal. Two in a
/// row make a bounce.
Routine ChaseScale(Ref<SceneObject> object, Vec3 localScale, float seconds);
/// A piece that blushes or fades; alpha too.
Routine Tint(Ref<Renderer> renderer, Color color, Timing timing);

/// A disc that clicks on by a set angle, one step in each frame from this one on: the step is fixed in the first frame
/// by its speed and that frame's time, and the last one is cut so that the turn is exact. About local z.
Routine TurnInSteps(Ref<SceneObject> object, float degrees, float degreesPerSecond);

// At a steady speed. The first step is taken at once, and it ends in the frame after the last.
Routine Glide(Ref<SceneObject> object, Vec3 worldPosition, float unitsPerSecond);

}  // namespace Moves

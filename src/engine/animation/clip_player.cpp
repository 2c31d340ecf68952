/*
 * Plays one state of the machine at a time and blends from the pose it finds. `Enter` settles what
 * the old state leaves behind and notes where each track starts; `Advance` then moves the time,
 * writes the pose and runs the cues that have come due. Channels the new state does not drive live
 * on as leftovers until the blend is over.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/geometry.h"
#include "engine/core/routine.h"

void ClipPlayer::Enter(size_t state, float fromFraction, float blend) {
  const AnimatorState& next = machine.states[state];
  std::erase_if(leftovers, [&](const Leftover& leftover) { return next.Drives(leftover.channel); });
  // A state that has ended already stands at its last values with its switches run. The
  // dereference needs `ended` to be true as long as there is no current state.
  if (!ended) Settle(machine.states[*current], next);
  for (Leftover& leftover : leftovers) leftover.from = machine.channels[leftover.channel].Get();

  for (const AnimatorState::Switch& cue : next.switches) machine.channels[cue.channel].NoteRest();
  starts.clear();
  for (const AnimatorState::Track& track : next.tracks) {
    // The rest has to be noted before the first `Set` on this channel.
    machine.channels[track.channel].NoteRest();
    starts.push_back(machine.channels[track.channel].Get());
  }
  current = state;
  ended = false;
  time = Clamp01(fromFraction) * next.length;
  blendSeconds = blendLeft = std::max(next.blend.value_or(blend), 0.0f);
  // Entered halfway, a state of length 2 starts at time 1: its earlier switches are still applied,
  // to catch up, but its calls before 1 are skipped.
  nextSwitch = 0;
  nextCall = std::ranges::lower_bound(next.calls, time, {}, &AnimatorState::Call::time) - next.calls.begin();
}

void ClipPlayer::Settle(const AnimatorState& left, const AnimatorState& next) {
  for (const AnimatorState::Track& track : left.tracks) {
    if (next.Drives(track.channel)) continue;
    const Channel& channel = machine.channels[track.channel];
    // A one-shot is led to its last value and its pending switches are run, as if it had finished;
    // a loop has no end, so its channels go back to rest.
    const float last = left.absolute ? track.curve.LastValue() : channel.FromRelative(track.curve.LastValue());
    leftovers.push_back({track.channel, 0, left.loop ? channel.Rest() : last});
  }
  for (size_t i = left.loop ? 0 : nextSwitch; i < left.switches.size(); ++i) {
    const AnimatorState::Switch& cue = left.switches[i];
    if (next.Drives(cue.channel)) continue;
    left.loop ? machine.channels[cue.channel].ReturnToRest() : machine.channels[cue.channel].Switch(cue.value);
  }
}

void ClipPlayer::Advance(float seconds, const AnimatorParameters& parameters) {
  if (!current) return;
  const AnimatorState& state = machine.states[*current];
  blendLeft = std::max(blendLeft - seconds, 0.0f);
  if (!state.by.empty()) {
    const auto along = parameters.find(state.by);
    // The parameter sets the time directly: 0.25 in a state of length 2 gives 0.5. Such a state
    // does not end by itself.
    time = along == parameters.end() ? 0 : Clamp01(along->second) * state.length;
  } else if (time += seconds * state.speed; time + kTimeSlack >= state.length) {
    // A loop of length 0 ends like a one-shot, which also keeps `fmod` from dividing by 0.
    if (state.loop && state.length > 0) {
      RunCues(state, state.length);
      // The cues up to the end run before the wrap. `max` matters within the slack: a time just
      // short of the length becomes the length and wraps to 0, instead of staying near the end and
      // wrapping again.
      time = std::fmod(std::max(time, state.length), state.length);
      nextSwitch = nextCall = 0;
    } else {
      time = state.length;
      ended = true;
    }
  }
  Pose(state);
  RunCues(state, time);
}

void ClipPlayer::Pose(const AnimatorState& state) {
  // With a blend of 0.4 and 0.2 left, the weight is 0.5. Without a blend `blendLeft` is 0, so
  // `blendSeconds` is never a divisor of 0.
  const float weight = blendLeft > 0 ? SmoothStep(0, 1, 1 - blendLeft / blendSeconds) : 1;
  for (const auto [channel, from, to] : leftovers) machine.channels[channel].Set(Lerp(from, to, weight));
  if (blendLeft == 0) leftovers.clear();
  for (size_t i = 0; i < state.tracks.size(); ++i) {
    const Curve& curve = state.tracks[i].curve;
    Channel& channel = machine.channels[state.tracks[i].channel];
    const float keyed = state.absolute ? curve.Evaluate(time, starts[i])
                                       : channel.FromRelative(curve.Evaluate(time, channel.ToRelative(starts[i])));
    channel.Set(Lerp(starts[i], keyed, weight));
  }
}

void ClipPlayer::RunCues(const AnimatorState& state, float upTo) {
  const auto isDue = [&](const auto& cues, size_t next) {
    return next < cues.size() && cues[next].time <= upTo + kTimeSlack;
  };
  // Switches run before calls, so a call finds the values switched at its time.
  while (isDue(state.switches, nextSwitch)) {
    const AnimatorState::Switch& cue = state.switches[nextSwitch++];
    machine.channels[cue.channel].Switch(cue.value);
  }
  while (isDue(state.calls, nextCall)) state.calls[nextCall++].actions.Raise();
}

std::optional<size_t> ClipPlayer::Successor() const {
  if (!ended || !current || machine.states[*current].then.empty()) return std::nullopt;
  return machine.Find(machine.states[*current].then);
}

void ClipPlayer::ReturnToRest() {
  for (Channel& channel : machine.channels) channel.ReturnToRest();
}

/*
 * Fades the gains of groups between snapshots with no work per frame: MoveTo stores where the
 * gains are, where they go and when the move began, and Gain works out the present value from the
 * clock.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/describe.h"

REGISTER_CLASS(AudioMixer, Asset);

namespace {

float GainIn(const auto& gains, std::string_view group) {
  const auto found = gains.find(group);
  return found == gains.end() ? 1 : Clamp01(found->second);
}

}  // namespace

void AudioMixer::Describe(ClassInfo<AudioMixer>& info) { info.Field("snapshots", &AudioMixer::snapshots); }

void AudioMixer::Require(const std::string& snapshot) const {
  if (snapshots.contains(snapshot)) return;
  std::vector<std::string> known;
  for (const auto& entry : snapshots) known.push_back(entry.first);
  throw ContentError::Unknown("the mixer has no snapshot", snapshot, known);
}

void AudioMixer::MoveTo(const std::string& snapshot, float seconds) {
  Require(snapshot);
  Gains present = from;
  present.insert(to.begin(), to.end());
  // Gain still reads the old move here, so `from`, `to` and the start may change only after this
  // loop. A move that is cut short thus goes on from the gains it had reached.
  for (auto& [group, gain] : present) gain = Gain(group);
  from = std::move(present);
  to = snapshots.at(snapshot);
  moveStart = Clock::Real();
  moveSeconds = current.empty() ? 0 : seconds;
  current = snapshot;
}

float AudioMixer::Gain(std::string_view group) const {
  // A move of no length counts as arrived, which also avoids a division by zero.
  const double along = moveSeconds > 0 ? (Clock::Real() - moveStart) / moveSeconds : 1;
  return Lerp(GainIn(from, group), GainIn(to, group), static_cast<float>(along));
}

bool AudioMixer::Mutes(std::string_view group) const { return GainIn(to, group) == 0; }

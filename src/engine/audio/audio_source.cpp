/*
 * Keeps its own clock for the clip and lets a Voice follow it. PlayAfter makes no voice but sets
 * `started` and `elapsed`; OnLateFrame then checks for the end, makes or updates the voice through
 * Sound, and advances the clock. While there is no voice, the clock decides when the clip is over.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/describe.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/speaker.h"

REGISTER_CLASS(AudioSource, Component);

void AudioSource::Describe(ClassInfo<AudioSource>& info) {
  info.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("mixer", &AudioSource::mixer)
      .Field("group", &AudioSource::group)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateFrame() {
  if (!started) return;
  if (!IsPlaying()) return Stop();
  // Sound runs before the clock advances, so a clip played without delay starts at 0. A delay of 2
  // seconds sets the clock to -2, and no voice is made until it reaches 0.
  if (elapsed >= 0 && Speaker::Current()) Sound();
  elapsed += Clock::RealDelta();
}

void AudioSource::OnPause(bool paused) {
  if (voice) voice->SetPaused(paused);
}

void AudioSource::PlayAfter(float realSeconds) {
  Stop();
  if (!clip || !IsLive()) return;
  started = true;
  elapsed = realSeconds > 0 ? -realSeconds : 0;
  if (!mixer || !mixer->Mutes(group)) Trace::Note("sound", label.empty() ? clip.Name() : label);
}

void AudioSource::Stop() {
  started = false;
  elapsed = 0;
  voice.reset();
}

void AudioSource::Seek(float seconds) {
  elapsed = seconds > 0 ? seconds : 0;
  // If the source is playing, Sound makes a new voice at the new position in the next step.
  voice.reset();
}

bool AudioSource::IsPlaying() const {
  if (voice) return !voice->Finished();
  return started && clip.Length() > 0 && (loop || elapsed < clip.Length());
}

float AudioSource::Position() const {
  // In a loop `elapsed` runs on: 7 seconds into a 3-second clip is position 1.
  return elapsed > 0 && clip.Length() > 0 ? static_cast<float>(std::fmod(elapsed, clip.Length())) : 0;
}

void AudioSource::Sound() {
  const bool isNew = !voice;
  if (isNew) {
    const SoundSamples* samples = clip.Samples();
    if (!samples) return;
    voice = std::make_unique<Voice>(Speaker::Current(), *samples, Position());
  }
  voice->Set(Volume() * (mixer ? mixer->Gain(group) : 1), loop);
  if (isNew) voice->SetPaused(false);
}

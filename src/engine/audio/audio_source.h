// AudioSource: plays one clip at a time into a group of a mixer.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

class AudioMixer;
class Voice;

/// It keeps time in the same way with no speaker. Hiding or disabling it stops it; pausing the game holds it.
class AudioSource : public Component {
 public:
  static void Describe(ClassInfo<AudioSource>& info);
  AudioSource();
  ~AudioSource() override;

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Stop(); }
  void OnPause(bool paused) override;

  /// From the clip's beginning, also when it is playing.
  void Play() { PlayAfter(0); }
  void PlayAfter(float realSeconds);
  void Stop();
  /// Moves the play position; past the end, a loop wraps round and any other clip is over.
  void Seek(float seconds);
  /// Also while it waits for its delayed start.
  bool IsPlaying() const;
  float Position() const;

  float Volume() const { return Clamp01(volume); }
  void SetVolume(float level) { volume = std::isnan(level) ? 0 : Clamp01(level); }

  AudioClip clip;
  bool loop = false;
  bool playOnEnable = false;
  Ref<AudioMixer> mixer;
  std::string group;
  /// What play scripts hear it as; the clip's name when empty.
  std::string label;

 private:
  /// Brings the voice in line, once in a step, so that a play, a seek and a volume all count from the first sample.
  void Sound();

  float volume = 1;
  bool started = false;
  /// Seconds into the clip, not wrapped; negative before a delayed start.
  double elapsed = 0;
  std::unique_ptr<Voice> voice;
};

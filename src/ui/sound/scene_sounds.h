// Small components with which content plays sounds by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "ui/sound/sound_item.h"

class AudioSource;
class Camera;

/// Sounds that an animation's events call by name, each with its own delay and fade.
class AnimationSounds : public Component {
 public:
  struct AnimSound {
    static void Describe(ClassInfo<AnimSound>& info);

    std::string animSoundID;
    SoundItem soundItem{};
    float soundVolume = 1;
    float delay = 0;
    float fadeLength = 0;
    bool loopSound = false;
  };

  static void Describe(ClassInfo<AnimationSounds>& info);

  void PlaySound(const std::string& soundId);
  void StopSound(const std::string& soundId);
  void FadeInSound(const std::string& soundId);
  void FadeOutSound(const std::string& soundId);

 private:
  Routine AfterDelay(std::string soundId, void (*act)(const AnimSound&));

  std::vector<AnimSound> animSounds;
};

/// A sound that plays while its object is shown.
class PlayStopSoundZZ : public Component {
 public:
  static void Describe(ClassInfo<PlayStopSoundZZ>& info);
  void OnEnable() override;
  void OnDisable() override;

  void PlaySound();

 private:
  SoundItem soundIDZZ{};
  bool loopSound = false;
  float soundVolume = 1;
  float delay = 0;
};

/// Makes its object's source quieter as the camera pans away from it or zooms out.
class Fake3dAudioSource : public Component {
 public:
  static void Describe(ClassInfo<Fake3dAudioSource>& info);
  void OnStart() override;
  void OnFrame() override;

 private:
  float mainVolume = 1;
  float closestDistance = 10;
  float maxDistance = 30;

  Ref<AudioSource> source;
  Ref<Camera> camera;
};

// SoundManager: plays every sound by its name, keeps the music going, and owns the stored sound settings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "level/single_level.h"
#include "ui/sound/reaction_sound.h"
#include "ui/sound/sound_item.h"

class AudioMixer;
class AudioSource;
class SoundBank;

/// It always plays what it is asked to: muting is `MixerController`'s. A sound that is not loaded is passed over.
class SoundManager : public Component {
 public:
  /// Also the names of the mixer's groups.
  enum class SoundType { Music, LevelSounds, UISounds };

  static void Describe(ClassInfo<SoundManager>& info);
  SoundManager();

  void OnCreate() override;
  void OnStart() override;

  /// From its beginning, with the loop flag and volume that it had last.
  void PlaySound(SoundItem soundId);
  /// `startFromFrame` is in seconds.
  void PlaySound(SoundItem soundId, bool isLoop, float volume, float startFromFrame);
  void StopSound(SoundItem soundId);
  /// All but the menu's and the world's music.
  void StopAllSounds();
  void ChangeVolume(SoundItem soundId, float volume);
  void FadeInSound(SoundItem soundId, float fadeLength, bool loop, float volume);
  void FadeInSound(SoundItem soundId, float fadeLength, float volume);
  void FadeOutSound(SoundItem soundId, float fadeLength);
  void FadeOutSoundAfter(SoundItem soundId, float fadeLength, float delay);
  /// Three rising sounds in turn.
  void PlayCollectSound();
  void PlayReactionSound(const ReactionSound& reactionEvent);
  void StopReactionSound(const ReactionSound& reactionEvent);
  float GetSoundLength(SoundItem soundId) const;
  Ref<AudioSource> GetSoundFromID(SoundItem soundId);

  void SetMusic(bool isOn);
  void SetSound(bool isOn);
  /// Only stores it; the caller sets `VibrationController::vibrationOn`.
  void SetVibration(bool isOn);

  void MainMenuStarted();
  void EnteredLevel(SingleLevel::Worlds world);
  void ExitedLevel();
  void LoadSoundsForLevel(const std::string& levelName);
  void LoadMusicForWorld(SingleLevel::Worlds singleLevelLevelWorld);

  static inline Instance<SoundManager> instance;
  static inline Static<bool> soundOn{true};
  static inline Static<bool> musicOn{true};
  /// For the level's load gate, which listens from its `OnCreate` on: raised once when the manager starts...
  static inline Static<Event<>> uiSoundsLoaded;
  /// ...and some frames after each `LoadSoundsForLevel`, even when that failed.
  static inline Static<Event<>> soundsForLevelLoaded;

 private:
  struct AudioSourceWithProperty {
    AudioClip clip;
    SoundType type;
    /// Made at first use, as a level plays only a few of the names.
    Ref<AudioSource> audioSource;
  };

  void ReadSettings();
  void Release(SoundType type);
  void LoadLabelled(const std::vector<std::string>& labels, SoundType type);
  void LoadNext(std::vector<std::string> locations, SoundType type);
  void PoolSharedClips(SoundType type);

  Routine FadeIn(Ref<AudioSource> source, float seconds, float volume);
  Routine FadeOut(Ref<AudioSource> source, float seconds);
  Routine FadeOutAfter(Ref<AudioSource> source, float seconds, float delay);
  Routine StopAfter(SoundItem soundId, float delay);
  Routine PlayWorldMusic(std::string address);
  void BringIn(Ref<AudioSource> music);

  Ref<AudioMixer> defaultAudioMixer;
  Ref<AudioSource> menuMusicSource;
  Ref<AudioSource> worldMusicSource;
  Ref<SoundBank> bank;
  /// How often each kind was released. What was asked for before the last time is dropped when it comes.
  std::map<SoundType, int> releases;

  std::map<SoundItem, AudioSourceWithProperty> mySoundPool;
  bool isInMainMenu = false;
  SingleLevel::Worlds lastEnteredworld = SingleLevel::Worlds::Desert;
  int indexCollect = 0;
  bool destroyThis = false;
};

// MixerController: decides what can be heard, from the sound settings and from what is on the screen.
#pragma once

#include <string>

#include "engine/core/component.h"

class AudioMixer;

/// It must be created before `SoundManager`.
class MixerController : public Component {
 public:
  static void Describe(ClassInfo<MixerController>& info);
  void Validate() override;
  void OnCreate() override { instance = this; }

  void MoveToSnapshot();
  void SoundSettingsChanged() { MoveToSnapshot(); }
  /// The in-level screen is shown, or hidden. A level's sounds are heard only in between.
  void GamePlayStarted();
  void GamePlayEnded();

  /// A level-done screen opens, with its fanfare, or closes.
  void LevelDoneActive(bool act);
  void LevelDoneSoundsEnded();
  void BlockMusicForSeconds(float seconds);
  void UnblockMusic() { LevelDoneSoundsEnded(); }

  /// However often it is blocked, unblocking brings back the settings from before the first time.
  void BlockSoundsForAds();
  void UnblockSoundsForAds();

  static inline Instance<MixerController> instance;

 private:
  struct Move {
    const std::string& snapshot;
    float seconds;
  };

  Move Choose() const;

  Ref<AudioMixer> audioMixer;
  // The names of the mixer's snapshots.
  std::string standardSnapshot = "standard";
  std::string musicOffSnapshot = "musicOff";
  std::string soundOffSnapshot = "soundOff";
  std::string allOffSnapshot = "allOff";
  std::string allOnGameplayOff = "allOnGameplayOff";
  std::string soundOnGameplayOff = "soundOnGameplayOff";
  std::string allOnLevelDone = "allOnLevelDone";
  std::string musicOnLevelDone = "musicOnLevelDone";
  std::string allOnLevelDoneMusic = "allOnLevelDoneMusic";
  std::string musicOnLevelDoneMusic = "musicOnLevelDoneMusic";

  bool gameplayStarted = false;
  bool levelDoneActive = false;
  bool levelDoneSoundsActive = false;
  bool blockedForAds = false;
  bool soundStateBeforeAds = false;
  bool musicStateBeforeAds = false;
};

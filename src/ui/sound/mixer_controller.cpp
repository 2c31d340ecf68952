/*
 * Turns the two sound switches and the state of play into one named snapshot of the audio mixer.
 * Calls such as `GamePlayStarted` change a flag and then go to `MoveToSnapshot`, which has
 * `Choose` work out the answer afresh from the whole state, so no call needs to know which
 * snapshot came before. Code elsewhere that sets a `SoundManager` switch must call
 * `MoveToSnapshot` before the change is heard.
 */
#include "ui/sound/mixer_controller.h"

#include "engine/assets/describe.h"
#include "engine/audio/audio_mixer.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(MixerController, Component);

namespace {

constexpr float kUsualSeconds = 0.3f;
constexpr float kQuickSeconds = 0.1f;

}  // namespace

void MixerController::Describe(ClassInfo<MixerController>& info) {
  using Self = MixerController;
  info.Field("audioMixer", &Self::audioMixer)
      .Field("standardSnapshot", &Self::standardSnapshot)
      .Field("musicOffSnapshot", &Self::musicOffSnapshot)
      .Field("soundOffSnapshot", &Self::soundOffSnapshot)
      .Field("allOffSnapshot", &Self::allOffSnapshot)
      .Field("allOnGameplayOff", &Self::allOnGameplayOff)
      .Field("soundOnGameplayOff", &Self::soundOnGameplayOff)
      .Field("allOnLevelDone", &Self::allOnLevelDone)
      .Field("musicOnLevelDone", &Self::musicOnLevelDone)
      .Field("allOnLevelDoneMusic", &Self::allOnLevelDoneMusic)
      .Field("musicOnLevelDoneMusic", &Self::musicOnLevelDoneMusic)
      .Operation("LevelDoneActive", &Self::LevelDoneActive)
      .Operation("LevelDoneSoundsEnded", &Self::LevelDoneSoundsEnded)
      .Operation("BlockMusicForSeconds", &Self::BlockMusicForSeconds)
      .Operation("UnblockMusic", &Self::UnblockMusic);
}

void MixerController::Validate() {
  if (!audioMixer) throw ContentError("it needs an audioMixer");
  // Each described string field is taken for a snapshot name and required of the mixer, so a
  // string with another meaning can't be described here.
  for (const FieldPlace& field : FieldsOf(*this)) {
    if (const auto* snapshot = field.As<std::string>()) audioMixer->Require(*snapshot);
  }
}

void MixerController::MoveToSnapshot() {
  const Move move = Choose();
  Log::Debug("Mixer snapshot: {}", move.snapshot);
  audioMixer->MoveTo(move.snapshot, move.seconds);
}

// With music off the level-done flags aren't read, and with only sound off `gameplayStarted`
// isn't. The result refers to the controller's own strings and must not outlive it.
MixerController::Move MixerController::Choose() const {
  if (!SoundManager::musicOn) {
    if (!SoundManager::soundOn) return {allOffSnapshot, kUsualSeconds};
    return {gameplayStarted ? musicOffSnapshot : soundOnGameplayOff, kUsualSeconds};
  }
  if (!SoundManager::soundOn) {
    if (!levelDoneActive) return {soundOffSnapshot, kUsualSeconds};
    return {levelDoneSoundsActive ? musicOnLevelDone : musicOnLevelDoneMusic, kQuickSeconds};
  }
  if (!levelDoneActive) return {gameplayStarted ? standardSnapshot : allOnGameplayOff, kUsualSeconds};
  return levelDoneSoundsActive ? Move{allOnLevelDone, kQuickSeconds} : Move{allOnLevelDoneMusic, kUsualSeconds};
}

void MixerController::GamePlayStarted() {
  gameplayStarted = true;
  MoveToSnapshot();
}

void MixerController::GamePlayEnded() {
  gameplayStarted = false;
  MoveToSnapshot();
}

void MixerController::LevelDoneActive(bool act) {
  // Closing may leave this true, as `Choose` doesn't read it while `levelDoneActive` is false.
  if (act) levelDoneSoundsActive = true;
  levelDoneActive = act;
  MoveToSnapshot();
}

void MixerController::LevelDoneSoundsEnded() {
  levelDoneSoundsActive = false;
  MoveToSnapshot();
}

void MixerController::BlockMusicForSeconds(float seconds) {
  if (SoundManager::soundOn) LevelDoneActive(true);
  // A new block replaces the pending end of the last one: 5 seconds asked for at 0 and again at 3
  // end once, at 8.
  CancelCall("UnblockMusic");
  CallAfter("UnblockMusic", seconds, &MixerController::UnblockMusic);
}

void MixerController::BlockSoundsForAds() {
  // A second block in a row finds both switches off already, and saving them again would lose the
  // real settings.
  if (!std::exchange(blockedForAds, true)) {
    soundStateBeforeAds = SoundManager::soundOn;
    musicStateBeforeAds = SoundManager::musicOn;
  }
  SoundManager::soundOn = false;
  SoundManager::musicOn = false;
  MoveToSnapshot();
}

void MixerController::UnblockSoundsForAds() {
  if (std::exchange(blockedForAds, false)) {
    SoundManager::soundOn = soundStateBeforeAds;
    SoundManager::musicOn = musicStateBeforeAds;
  }
  MoveToSnapshot();
}

/*
 * Plays the game's sounds from a pool with one entry for each `SoundItem`, and its music from two
 * sources of their own. Interface sounds are pooled at the start; level sounds and world clips are
 * released and loaded again by chains of requests, and `soundsForLevelLoaded` tells when a level's
 * are ready. Playing, stopping and fading by name go through `GetSoundFromID`, which makes a
 * source when it is first wanted. The music moves between menu and world by fades that run as
 * routines.
 */
#include "ui/sound/sound_manager.h"

#include "engine/assets/describe.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/storage/prefs.h"
#include "scene/constants.h"
#include "ui/sound/mixer_controller.h"
#include "ui/sound/sound_bank.h"
#include "ui/sound/vibration_controller.h"

REGISTER_CLASS(SoundManager, Component);

namespace {

constexpr const char* kFirstTimeKey = "SetUpSoundFirstTime";
constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kVibrationKey = "VibrationOn";
constexpr const char* kEasyModeKey = "EasyModeOn";

constexpr float kMusicFadeSeconds = 1;
constexpr float kMusicDelaySeconds = 0.1f;
constexpr SoundItem kCollectSounds[] = {SoundItem::Pickup_Gameplay_1, SoundItem::Pickup_Gameplay_2,
                                        SoundItem::Pickup_Gameplay_3};

/// Downloads the clip if need be, and reads it.
Request<AudioClip> Fetch(const std::string& location) {
  // The caller gets this request at once, and the callbacks answer it later through their own
  // copies. A failed download ends it with that error, and no read is tried.
  Request<AudioClip> clip;
  Platform::Get().content.Load(location).Then(nullptr, [=](const Request<>& fetched) {
    if (!fetched.Succeeded()) return clip.Fail(fetched.Error());
    AudioClip::Load(location).Then(nullptr, [=](const Request<AudioClip>& read) {
      read.Succeeded() ? clip.Succeed(read.Result()) : clip.Fail(read.Error());
    });
  });
  return clip;
}

// The caller must set the static switch first, because `MoveToSnapshot` reads that and not the
// stored flag.
void StoreSwitch(const char* key, bool isOn) {
  Prefs::SetFlag(key, isOn);
  Prefs::Save();
  MixerController::instance->MoveToSnapshot();
}

}  // namespace

void SoundManager::Describe(ClassInfo<SoundManager>& info) {
  using Self = SoundManager;
  info.Field("defaultAudioMixer", &Self::defaultAudioMixer)
      .Field("menuMusicSource", &Self::menuMusicSource)
      .Field("worldMusicSource", &Self::worldMusicSource)
      .Field("bank", &Self::bank)
      .Operation("PlaySound", static_cast<void (Self::*)(SoundItem)>(&Self::PlaySound))
      .Operation("PlaySound", static_cast<void (Self::*)(SoundItem, bool, float, float)>(&Self::PlaySound))
      .Operation("StopSound", &Self::StopSound)
      .Operation("StopAllSounds", &Self::StopAllSounds)
      .Operation("FadeOutSound", &Self::FadeOutSound)
      .Operation("PlayCollectSound", &Self::PlayCollectSound);
}

// The first manager keeps `instance`. A later one only marks itself here, and the mark makes
// `OnCreate` destroy its object and `OnStart` do nothing.
SoundManager::SoundManager() : destroyThis(instance) {
  if (!destroyThis) instance = this;
}

void SoundManager::OnCreate() {
  if (destroyThis) return object->Destroy();
  object->KeepAcrossScenes();
  ReadSettings();
  // This needs `MixerController::instance`, which that controller sets in its own `OnCreate`.
  MixerController::instance->MoveToSnapshot();
}

void SoundManager::OnStart() {
  if (destroyThis) return;
  const double began = Clock::Real();
  PoolSharedClips(SoundType::UISounds);
  Log::Error("LoadUISoundsFromDisk took {}seconds", Clock::Real() - began);
  uiSoundsLoaded.Raise();
  MixerController::instance->MoveToSnapshot();
}

// The settings.

void SoundManager::ReadSettings() {
  if (Prefs::Claim(kFirstTimeKey, "sss")) {
    Prefs::SetFlag(kMusicKey, true);
    Prefs::SetFlag(kSoundKey, true);
    VibrationController::vibrationOn = false;
    Prefs::SetInt(kEasyModeKey, 0);
    return;
  }
  if (!Prefs::Has(kMusicKey)) musicOn = false;
  if (!Prefs::Has(kSoundKey)) soundOn = false;
  if (!Prefs::Has(kVibrationKey)) VibrationController::vibrationOn = false;
  Constants::easyModeOn = Prefs::GetInt(kEasyModeKey) == 1;
}

void SoundManager::SetMusic(bool isOn) {
  musicOn = isOn;
  StoreSwitch(kMusicKey, isOn);
}

void SoundManager::SetSound(bool isOn) {
  soundOn = isOn;
  StoreSwitch(kSoundKey, isOn);
}

void SoundManager::SetVibration(bool isOn) { Prefs::SetFlag(kVibrationKey, isOn); }

// The pool.

void SoundManager::LoadSoundsForLevel(const std::string& levelName) {
  Release(SoundType::LevelSounds);
  LoadLabelled({levelName, "FXSounds"}, SoundType::LevelSounds);
}

void SoundManager::LoadMusicForWorld(SingleLevel::Worlds singleLevelLevelWorld) {
  Release(SoundType::Music);
  LoadLabelled({EnumName(singleLevelLevelWorld), "Music"}, SoundType::Music);
}

void SoundManager::Release(SoundType type) {
  // The count makes older loads stale. If a second level is asked for while the first still loads,
  // the first chain's next answer finds a different number and returns, so it neither pools a clip
  // nor raises `soundsForLevelLoaded`.
  ++releases[type];
  std::erase_if(mySoundPool, [&](const auto& pooled) {
    const AudioSourceWithProperty& entry = pooled.second;
    // An entry that was never asked for has no source to remove.
    if (entry.type == type && entry.audioSource) entry.audioSource->Remove();
    return entry.type == type;
  });
}

// Loads go from answer to answer and not as routines, which `ExitedLevel` would stop with the load gate still shut.
void SoundManager::LoadLabelled(const std::vector<std::string>& labels, SoundType type) {
  for (size_t i = 0; i < labels.size(); ++i) Log::Info("Loading clip sound label {} :{}", i, labels[i]);
  Platform::Get().content.Locate(labels).Then(this, [this, type, askedAt = releases[type]](const auto& found) {
    if (askedAt != releases[type]) return;
    // A failed search goes on with an empty list, so that `LoadNext` still pools the shared clips
    // and opens the load gate.
    if (!found.Succeeded()) Log::Error("failed to look for clips: {}", found.Error());
    LoadNext(found.Succeeded() ? found.Result() : std::vector<std::string>(), type);
  });
}

// Loads one clip at a time: each answer, good or bad, calls this again with the rest of the list.
// One broken clip therefore can't hold up the level.
void SoundManager::LoadNext(std::vector<std::string> locations, SoundType type) {
  if (locations.empty()) {
    if (type != SoundType::LevelSounds) return;
    // The shared clips come last because `try_emplace` keeps what is there: a level's own clip
    // goes before the shared one of the same name.
    PoolSharedClips(type);
    return soundsForLevelLoaded.Raise();
  }
  Log::Info("loading clip at path: {}", locations.front());
  Fetch(locations.front()).Then(this, [=, this, askedAt = releases[type]](const Request<AudioClip>& load) {
    if (askedAt != releases[type]) return;
    // The clip's own name decides which `SoundItem` it is pooled under. A name that isn't in the
    // enum is logged as a failed load.
    if (const auto item = load.Succeeded() ? ParseEnum<SoundItem>(load.Result().Name()) : std::nullopt) {
      mySoundPool.try_emplace(*item, AudioSourceWithProperty{load.Result(), type});
    } else {
      Log::Error("failed to load clip at path: {}", locations.front());
    }
    LoadNext({locations.begin() + 1, locations.end()}, type);
  });
}

void SoundManager::PoolSharedClips(SoundType type) {
  for (const SoundBank::Entry& entry : bank->Entries()) {
    if (entry.isInterface == (type == SoundType::UISounds))
      mySoundPool.try_emplace(entry.item, AudioSourceWithProperty{entry.clip, type});
  }
}

// Gives an empty reference for a sound that isn't pooled, which callers must check. The bindings
// refer into the pool, so a new source is kept there and serves each later call for that sound
// until its release.
Ref<AudioSource> SoundManager::GetSoundFromID(SoundItem soundId) {
  const auto pooled = mySoundPool.find(soundId);
  if (pooled == mySoundPool.end()) return {};
  auto& [clip, type, source] = pooled->second;
  if (!source) {
    source = object->Add<AudioSource>();
    source->clip = clip;
    source->label = EnumName(soundId);
    source->mixer = defaultAudioMixer;
    source->group = EnumName(type);
  }
  return source;
}

// Reads the clip itself, so asking for a length makes no source.
float SoundManager::GetSoundLength(SoundItem soundId) const {
  const auto pooled = mySoundPool.find(soundId);
  return pooled == mySoundPool.end() ? 0 : pooled->second.clip.Length();
}

// Playing.

void SoundManager::PlaySound(SoundItem soundId) {
  // Loop and volume stay as the last call left them on this source; the longer overload sets both.
  const auto source = GetSoundFromID(soundId);
  if (!source) return;
  Log::Info("PlaySound: {}", source->label);
  source->Play();
}

void SoundManager::PlaySound(SoundItem soundId, bool isLoop, float volume, float startFromFrame) {
  const auto source = GetSoundFromID(soundId);
  if (!source) return;
  source->loop = isLoop;
  source->SetVolume(volume);
  source->Play();
  source->Seek(startFromFrame);
}

void SoundManager::StopSound(SoundItem soundId) {
  if (const auto source = GetSoundFromID(soundId)) source->Stop();
}

void SoundManager::StopAllSounds() {
  // The menu and world music sources aren't in the pool, so they play on.
  for (const auto& [item, entry] : mySoundPool) {
    if (entry.audioSource) entry.audioSource->Stop();
  }
}

void SoundManager::ChangeVolume(SoundItem soundId, float volume) {
  if (const auto source = GetSoundFromID(soundId)) source->SetVolume(volume);
}

void SoundManager::PlayCollectSound() {
  PlaySound(kCollectSounds[indexCollect]);
  // Moves on even when the sound isn't pooled: the three sounds take turns 1, 2, 3, 1.
  indexCollect = Wrap(indexCollect + 1, std::size(kCollectSounds));
}

void SoundManager::PlayReactionSound(const ReactionSound& reactionEvent) {
  const SoundItem item = reactionEvent.soundItem;
  // This must come before the new sound starts, or it would be stopped with the others.
  if (reactionEvent.stopOtherSounds) StopAllSounds();
  if (reactionEvent.fadeInSound) {
    // A sound that fades in starts from its beginning; `startSoundFromFrame` counts only without a
    // fade-in.
    FadeInSound(item, reactionEvent.fadeInSoundLength, reactionEvent.loopSound, reactionEvent.soundVolume);
  } else {
    PlaySound(item, reactionEvent.loopSound, reactionEvent.soundVolume, reactionEvent.startSoundFromFrame);
  }
  if (reactionEvent.fadeOutSound) {
    // The wait counts from now, not from the end of a fade-in.
    FadeOutSoundAfter(item, reactionEvent.fadeOutSoundLength, reactionEvent.fadeOutSoundAfter);
  } else if (reactionEvent.disableSoundAfter > 0) {
    Run(StopAfter(item, reactionEvent.disableSoundAfter));
  }
}

void SoundManager::StopReactionSound(const ReactionSound& reactionEvent) {
  if (reactionEvent.fadeOutSound) return FadeOutSound(reactionEvent.soundItem, reactionEvent.fadeOutSoundLength);
  StopSound(reactionEvent.soundItem);
}

Routine SoundManager::StopAfter(SoundItem soundId, float delay) {
  co_await Seconds(delay);
  // The sound is looked up again after the wait, so this stops whatever source the pool then holds
  // for it.
  StopSound(soundId);
}

// Fades. A source may be released under one, when the next level loads.

void SoundManager::FadeInSound(SoundItem soundId, float fadeLength, bool loop, float volume) {
  if (const auto source = GetSoundFromID(soundId)) source->loop = loop;
  FadeInSound(soundId, fadeLength, volume);
}

void SoundManager::FadeInSound(SoundItem soundId, float fadeLength, float volume) {
  const auto source = GetSoundFromID(soundId);
  if (!source) return;
  Run(FadeIn(source, fadeLength, volume));
  source->Play();
}

void SoundManager::FadeOutSound(SoundItem soundId, float fadeLength) {
  // The source may be empty here; `FadeOut` then ends at once.
  Run(FadeOut(GetSoundFromID(soundId), fadeLength));
}

void SoundManager::FadeOutSoundAfter(SoundItem soundId, float fadeLength, float delay) {
  Run(FadeOutAfter(GetSoundFromID(soundId), fadeLength, delay));
}

Routine SoundManager::FadeIn(Ref<AudioSource> source, float seconds, float volume) {
  co_await Over(seconds, [&](float t) {
    if (source) source->SetVolume(volume * t);
  });
}

Routine SoundManager::FadeOut(Ref<AudioSource> source, float seconds) {
  if (!source) co_return;
  // The fade starts from the present volume, not from 1: a source at 0.6 is at 0.3 when `t` is
  // 0.5.
  const float volume = source->Volume();
  co_await Over(seconds, [&](float t) {
    if (source) source->SetVolume(volume * (1 - t));
  });
  if (!source) co_return;
  // The source is kept for later plays, so its volume is put back, or a plain `PlaySound` would be
  // silent. Stopping comes first, or the end would be heard at the old volume.
  source->Stop();
  source->SetVolume(volume);
}

Routine SoundManager::FadeOutAfter(Ref<AudioSource> source, float seconds, float delay) {
  co_await Seconds(delay);
  co_await FadeOut(source, seconds);
}

// Music.

void SoundManager::MainMenuStarted() {
  // Coming here again while in the menu leaves its music playing without a new fade.
  if (!std::exchange(isInMainMenu, true)) BringIn(menuMusicSource);
}

void SoundManager::EnteredLevel(SingleLevel::Worlds world) {
  // Going from level to level in one world keeps its music running. After a visit to the menu, the
  // same world loads it again.
  if (!isInMainMenu && world == lastEnteredworld) return;
  lastEnteredworld = world;
  isInMainMenu = false;
  Run(PlayWorldMusic(EnumName(world) + "_music"));
}

void SoundManager::ExitedLevel() {
  // Ends a `PlayWorldMusic` that still waits for its clip, which would otherwise start world music
  // in the menu. It ends the fades and delayed stops of other sounds as well, and must come before
  // the new fades below.
  StopAllRoutines();
  if (std::exchange(isInMainMenu, true)) return;
  Run(FadeOut(worldMusicSource, kMusicFadeSeconds));
  BringIn(menuMusicSource);
}

Routine SoundManager::PlayWorldMusic(std::string address) {
  // The menu music goes on until this load is answered, so a slow download leaves no silence.
  const Request<AudioClip> load = Fetch(fmt::format("sounds/music/{}.ogg", address));
  co_await load;
  if (!load.Succeeded()) Log::Info("music Status failed");
  // Without a clip of its own, the world plays the menu's.
  worldMusicSource->clip = load.Succeeded() ? load.Result() : menuMusicSource->clip;
  Run(FadeOut(menuMusicSource, kMusicFadeSeconds));
  BringIn(worldMusicSource);
}

void SoundManager::BringIn(Ref<AudioSource> music) {
  // The fade is already under way when the music begins, 0.1 seconds into 1.
  Run(FadeIn(music, kMusicFadeSeconds, 1));
  music->PlayAfter(kMusicDelaySeconds);
}

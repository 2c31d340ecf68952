/*
 * Three components that let content make sound without code of its own. `AnimationSounds` looks up
 * a row by name, waits for its delay and passes the request to `SoundManager`; `PlayStopSoundZZ`
 * does the same for one sound as its object is enabled and disabled. `Fake3dAudioSource` doesn't
 * use the manager: it sets the volume of a source on its own object in each frame.
 */
#include "ui/sound/scene_sounds.h"

#include "engine/assets/describe.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "ui/sound/sound_manager.h"

REGISTER_CLASS(AnimationSounds, Component);
REGISTER_CLASS(PlayStopSoundZZ, Component);
REGISTER_CLASS(Fake3dAudioSource, Component);

namespace {

/// Added to the camera's size, so that distance still counts when the view is zoomed right in.
constexpr float kListenerHeight = 4;

}  // namespace

void AnimationSounds::AnimSound::Describe(ClassInfo<AnimSound>& info) {
  info.Field("animSoundID", &AnimSound::animSoundID)
      .Field("soundItem", &AnimSound::soundItem)
      .Field("soundVolume", &AnimSound::soundVolume)
      .Field("delay", &AnimSound::delay)
      .Field("fadeLength", &AnimSound::fadeLength)
      .Field("loopSound", &AnimSound::loopSound);
}

void AnimationSounds::Describe(ClassInfo<AnimationSounds>& info) {
  info.Field("animSounds", &AnimationSounds::animSounds)
      .Operation("PlaySound", &AnimationSounds::PlaySound)
      .Operation("StopSound", &AnimationSounds::StopSound)
      .Operation("FadeInSound", &AnimationSounds::FadeInSound)
      .Operation("FadeOutSound", &AnimationSounds::FadeOutSound);
}

void AnimationSounds::PlaySound(const std::string& soundId) {
  Run(AfterDelay(soundId, [](const AnimSound& sound) {
    SoundManager::instance->PlaySound(sound.soundItem, sound.loopSound, sound.soundVolume, 0);
  }));
}

void AnimationSounds::StopSound(const std::string& soundId) {
  Run(AfterDelay(soundId, [](const AnimSound& sound) { SoundManager::instance->StopSound(sound.soundItem); }));
}

void AnimationSounds::FadeInSound(const std::string& soundId) {
  Run(AfterDelay(soundId, [](const AnimSound& sound) {
    SoundManager::instance->FadeInSound(sound.soundItem, sound.fadeLength, sound.loopSound, sound.soundVolume);
  }));
}

void AnimationSounds::FadeOutSound(const std::string& soundId) {
  Run(AfterDelay(soundId, [](const AnimSound& sound) {
    SoundManager::instance->FadeOutSound(sound.soundItem, sound.fadeLength);
  }));
}

// The delay holds for stopping and fading as well as playing: with a delay of 0.5, a play at 0 and
// a stop at 1 are heard from 0.5 to 1.5. If two rows share a name, the first is used. The name is
// taken by value because the routine can outlive the caller's string.
Routine AnimationSounds::AfterDelay(std::string soundId, void (*act)(const AnimSound&)) {
  const auto found = std::ranges::find(animSounds, soundId, &AnimSound::animSoundID);
  if (found == animSounds.end()) {
    Log::Error("anim sound not found");
    co_return;
  }
  // A copy, so that nothing after the wait depends on the row still being in its place in
  // `animSounds`.
  const AnimSound sound = *found;
  co_await Seconds(sound.delay);
  act(sound);
}

void PlayStopSoundZZ::Describe(ClassInfo<PlayStopSoundZZ>& info) {
  info.Field("soundIDZZ", &PlayStopSoundZZ::soundIDZZ)
      .Field("loopSound", &PlayStopSoundZZ::loopSound)
      .Field("soundVolume", &PlayStopSoundZZ::soundVolume)
      .Field("delay", &PlayStopSoundZZ::delay)
      .Operation("PlaySound", &PlayStopSoundZZ::PlaySound);
}

void PlayStopSoundZZ::OnEnable() { CallAfter("PlaySound", delay, &PlayStopSoundZZ::PlaySound); }

void PlayStopSoundZZ::OnDisable() {
  // A loop that began after this would have nothing to stop it.
  CancelCall("PlaySound");
  // The manager may be absent when an object is disabled, and then there is nothing to stop.
  if (SoundManager::instance) SoundManager::instance->StopSound(soundIDZZ);
}

void PlayStopSoundZZ::PlaySound() {
  if (SoundManager::instance) SoundManager::instance->PlaySound(soundIDZZ, loopSound, soundVolume, 0);
}

void Fake3dAudioSource::Describe(ClassInfo<Fake3dAudioSource>& info) {
  info.Field("mainVolume", &Fake3dAudioSource::mainVolume)
      .Field("closestDistance", &Fake3dAudioSource::closestDistance)
      .Field("maxDistance", &Fake3dAudioSource::maxDistance);
}

void Fake3dAudioSource::OnStart() {
  // The object must carry an `AudioSource` too, since `OnFrame` sets its volume without a check.
  source = Get<AudioSource>();
  camera = Camera::Main();
}

void Fake3dAudioSource::OnFrame() {
  if (!camera) return;
  // The zoom multiplies the pan. With the default limits, a camera of size 6 that is 2 units away
  // gives 2 * (6 + 4) = 20, halfway from 10 to 30, so half of `mainVolume`; at size 12 it gives
  // 32, which is silent. Right over the object the distance is 0 at any zoom.
  const float distance = Distance2D(camera->object->Position(), object->Position()) * (camera->size + kListenerHeight);
  source->SetVolume(distance > maxDistance ? 0
                                           : mainVolume * (1 - InverseLerp(closestDistance, maxDistance, distance)));
}

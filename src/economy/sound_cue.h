// Plays an interface sound, if there is anything to play it with.
#pragma once

#include "ui/sound/sound_manager.h"

inline void PlayCue(SoundItem sound) {
  if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

// The sound of a reaction, with its options.
#pragma once

#include "ui/sound/sound_item.h"

/// A base of `ReactionObject::ReactionEvent`, which describes these fields. Times are in seconds.
struct ReactionSound {
  SoundItem soundItem{};
  float soundVolume = 1;
  bool loopSound = false;
  float startSoundFromFrame = 0;
  /// Stops it after this long, when above 0 and there is no fade-out.
  float disableSoundAfter = 0;
  bool fadeInSound = false;
  bool fadeOutSound = false;
  float fadeInSoundLength = 0;
  float fadeOutSoundAfter = 0;
  float fadeOutSoundLength = 0;
  bool stopOtherSounds = false;
};

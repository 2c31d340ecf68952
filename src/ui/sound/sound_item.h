// SoundItem: the name of every sound that the game can ask for. docs/sound.md says which to use for what.
#pragma once

#include "engine/assets/enum_names.h"

enum class SoundItem : int {
#define SOUND(name) name,
#include "ui/sound/sound_names.inc"
#undef SOUND
};

template <>
struct EnumTable<SoundItem> {
  static std::span<const EnumEntry> Entries();
};

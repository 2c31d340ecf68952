/*
 * The names come from the same list as the enum, so a name's place in the table, counted from 0,
 * is its value.
 */
#include "ui/sound/sound_item.h"

std::span<const EnumEntry> EnumTable<SoundItem>::Entries() {
  static constexpr const char* kNames[] = {
#define SOUND(name) #name,
#include "ui/sound/sound_names.inc"
#undef SOUND
  };
  static const std::vector<EnumEntry> kEntries = [] {
    std::vector<EnumEntry> entries;
    for (const char* name : kNames) entries.push_back({name, static_cast<int>(entries.size())});
    return entries;
  }();
  return kEntries;
}

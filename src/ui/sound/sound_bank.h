// SoundBank: the few dozen shared clips, and which of them each of the many sound names plays.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "ui/sound/sound_item.h"

/// Its patterns are words with spaces between them; `content/sounds/names.json` tells how they match.
class SoundBank : public Asset {
 public:
  struct Entry {
    SoundItem item;
    AudioClip clip;
    bool isInterface;
  };

  static void Describe(ClassInfo<SoundBank>& info);
  void Validate() override;

  /// One for each name that some row matches.
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  struct Row {
    static void Describe(ClassInfo<Row>& info);

    std::string clip;
    std::string words;
  };

  std::string folder;
  std::string interfaceWords;
  std::vector<Row> rows;
  std::vector<Entry> entries;
};

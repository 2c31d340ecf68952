// What every kind of save record holds, and how that is taken from the running game and put back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/storage/nrbf.h"

struct SavedProgress {
  void CaptureProgress();
  /// The tutorial flag, the level states, the language, and the stored sound and music switches, in that order.
  void RestoreProgress() const;

  /// The active level's position in the playing order, in decimal.
  std::string currentLevel;
  bool tutorialCompleted = false;
  std::vector<std::string> levelsName, levelsState;
  std::int32_t levelNumber = 0;
  bool soundOn = false, musicOn = false;
  std::string currentLanguage;
};

/// A record's `Layout()` names its class and members in the stream.
template <class Record>
std::string WriteSaveRecord(Record record) {
  return Nrbf::Write(record.Layout());
}

/// Nothing, and a line in the log, when the bytes are no whole record of that kind.
template <class Record>
std::optional<Record> ReadSaveRecord(std::string_view bytes) {
  Record record;
  try {
    Nrbf::Read(bytes, record.Layout());
    return record;
  } catch (const Nrbf::Error& error) {
    Log::Error("The save cannot be read: {}", error.what());
    return std::nullopt;
  }
}

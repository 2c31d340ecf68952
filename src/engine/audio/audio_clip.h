// AudioClip: a sound file of the content.
#pragma once

#include <memory>
#include <string>

#include "engine/core/request.h"

class ReadContext;
struct SoundSamples;
class Value;

/// A cheap value: copies share their samples, which go with the last of them. Content writes the file's path.
class AudioClip {
 public:
  AudioClip() = default;
  /// Throws a `ContentError` when there is no such file. It is not read until it is needed.
  static AudioClip At(const std::string& path);
  /// Reads the file on another thread, and fails if it is missing or corrupt.
  static Request<AudioClip> Load(const std::string& path);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// The file's name without folder and extension.
  std::string Name() const;
  /// In seconds. A corrupt file is logged, once, and has the length 0 and no samples.
  float Length() const;
  const SoundSamples* Samples() const;

  void ReadFrom(const Value& value, ReadContext& context);

 private:
  struct Data;

  std::shared_ptr<Data> data;
};

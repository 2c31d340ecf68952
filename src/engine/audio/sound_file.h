// Reading sound files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// Decoded sound. The channels of one frame lie side by side.
struct SoundSamples {
  int channels = 1;
  int rate = 0;
  std::vector<std::int16_t> values;
};

/// The length in seconds, from the file's header. Throws std::runtime_error for a file that cannot be played.
float MeasureSoundFile(const std::filesystem::path& file);
/// Throws likewise. Safe on any thread.
SoundSamples DecodeSoundFile(const std::filesystem::path& file);
